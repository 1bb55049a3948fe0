#pragma once

#include "config/ConfigRecord.h"
#include "config/MapTable.h"
#include "config/enums/EquipmentType.h"
#include "config/enums/PropsType.h"
#include "config/enums/StageType.h"
#include "config/enums/StatsType.h"
#include "config/enums/TaskActionType.h"
#include "config/shared/Drops.h"

namespace Cfg
{
class TableChecks;
}

namespace Cfg::Output
{

// One step of the main task chain; the chain advances through consecutive ids. The qualifier that
// narrows the count depends on the action: EquipmentType for EquipmentLevel and CombineEquipment,
// StatsType for EquipmentEnhance, PropsType for ShopGet, StageType for Dungeon.
struct CfgAssignment : ConfigRecord<CfgAssignment, "Output.CfgAssignment">
{
    std::int32_t Id = 0;
    std::int32_t NumRequire = 0;
    Cfg::TaskActionType TaskActionType{};
    Cfg::EquipmentType EquipmentType{};
    Cfg::StatsType StatsType{};
    Cfg::PropsType PropsType{};
    Cfg::StageType StageType{};
    Drops Reward;

    template <class V>
    void Visit(V& v)
    {
        v("Id", Id);
        v("NumRequire", NumRequire);
        v("TaskActionType", TaskActionType);
        v("EquipmentType", EquipmentType);
        v("StatsType", StatsType);
        v("PropsType", PropsType);
        v("StageType", StageType);
        v("Reward", Reward);
    }
};

struct TbAssignment final : MapTable<TbAssignment, CfgAssignment, &CfgAssignment::Id, "Output.TbAssignment">
{
    using MapTable::MapTable;
    // Ids run from 1 without gaps; every row a claim can reach can be completed.
    static void Check(TableChecks& checks);
};

}  // namespace Cfg::Output

OSTRAND_CONFIG_EXTERN_RECORD(Cfg::Output::CfgAssignment)
OSTRAND_CONFIG_EXTERN_TABLE(MapTable, Cfg::Output::TbAssignment)
