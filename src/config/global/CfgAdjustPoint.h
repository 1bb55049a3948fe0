#pragma once

#include "config/ConfigRecord.h"
#include "config/MapTable.h"
#include "config/enums/AdjustPointType.h"

namespace Cfg::Global
{

// One attribution point. Holds only its key field yet: the rest of the record is defined with its schema.
struct CfgAdjustPoint : ConfigRecord<CfgAdjustPoint, "Global.CfgAdjustPoint">
{
    AdjustPointType Type{};

    template <class V>
    void Visit(V& v)
    {
        v("Type", Type);
    }
};

struct TbAdjustPoint final
    : MapTable<TbAdjustPoint, CfgAdjustPoint, &CfgAdjustPoint::Type, "Global.TbAdjustPoint">
{
    using MapTable::MapTable;
};

}  // namespace Cfg::Global
