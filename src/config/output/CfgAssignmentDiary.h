#pragma once

#include "config/ConfigRecord.h"
#include "config/MapTable.h"
#include "config/enums/EquipmentType.h"
#include "config/enums/PropsType.h"
#include "config/enums/StageType.h"
#include "config/enums/StatsType.h"
#include "config/enums/TaskActionType.h"
#include "config/shared/Drops.h"
#include "config/shared/LockCfg.h"

namespace Cfg
{
class TableChecks;
}

namespace Cfg::Output
{

// One task of the seven-day diary, open from diary day Day. The qualifiers are those of the main
// chain; PropsType and StageType also narrow the diary's own counters.
struct CfgAssignmentDiary : ConfigRecord<CfgAssignmentDiary, "Output.CfgAssignmentDiary">
{
    std::int32_t Id = 0;
    std::int32_t Day = 0;
    Cfg::LockCfg LockCfg;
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
        v("Day", Day);
        v("LockCfg", LockCfg);
        v("NumRequire", NumRequire);
        v("TaskActionType", TaskActionType);
        v("EquipmentType", EquipmentType);
        v("StatsType", StatsType);
        v("PropsType", PropsType);
        v("StageType", StageType);
        v("Reward", Reward);
    }
};

struct TbAssignmentDiary final
    : MapTable<TbAssignmentDiary, CfgAssignmentDiary, &CfgAssignmentDiary::Id, "Output.TbAssignmentDiary">
{
    using MapTable::MapTable;
    // Every row lies within the run and is of a kind the diary can judge.
    static void Check(TableChecks& checks);
};

}  // namespace Cfg::Output

OSTRAND_CONFIG_EXTERN_RECORD(Cfg::Output::CfgAssignmentDiary)
OSTRAND_CONFIG_EXTERN_TABLE(MapTable, Cfg::Output::TbAssignmentDiary)
