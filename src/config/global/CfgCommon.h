#pragma once

#include "config/ConfigRecord.h"
#include "config/OneRowTable.h"

namespace Cfg::Global
{

// The game-wide tuning values. Holds no field yet: the rest of the record is defined with its schema.
struct CfgCommon : ConfigRecord<CfgCommon, "Global.CfgCommon">
{
    template <class V>
    void Visit(V&)
    {
    }
};

struct TbCommon final : OneRowTable<TbCommon, CfgCommon, "Global.TbCommon">
{
    using OneRowTable::OneRowTable;
};

}  // namespace Cfg::Global
