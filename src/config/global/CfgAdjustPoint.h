#pragma once

#include "config/ConfigRecord.h"
#include "config/MapTable.h"
#include "config/enums/AdjustPointType.h"

#include <string>

namespace Cfg::Global
{

// One attribution point and the event token sent to the platform SDK when it is reached.
struct CfgAdjustPoint : ConfigRecord<CfgAdjustPoint, "Global.CfgAdjustPoint">
{
    AdjustPointType Type{};
    std::string Key;

    template <class V>
    void Visit(V& v)
    {
        v("Type", Type);
        v("Key", Key);
    }
};

struct TbAdjustPoint final
    : MapTable<TbAdjustPoint, CfgAdjustPoint, &CfgAdjustPoint::Type, "Global.TbAdjustPoint">
{
    using MapTable::MapTable;
};

}  // namespace Cfg::Global

OSTRAND_CONFIG_EXTERN_RECORD(Cfg::Global::CfgAdjustPoint)
OSTRAND_CONFIG_EXTERN_TABLE(MapTable, Cfg::Global::TbAdjustPoint)
