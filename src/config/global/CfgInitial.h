#pragma once

#include "config/ConfigRecord.h"
#include "config/OneRowTable.h"

namespace Cfg::Global
{

// The starting state of a new player. Holds no field yet: the rest of the record is defined with its schema.
struct CfgInitial : ConfigRecord<CfgInitial, "Global.CfgInitial">
{
    template <class V>
    void Visit(V&)
    {
    }
};

struct TbInitial final : OneRowTable<TbInitial, CfgInitial, "Global.TbInitial">
{
    using OneRowTable::OneRowTable;
};

}  // namespace Cfg::Global
