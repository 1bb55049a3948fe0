#pragma once

#include "config/ConfigRecord.h"
#include "config/MapTable.h"
#include "config/enums/TaskActionType.h"
#include "config/shared/Drops.h"
#include "config/shared/LockCfg.h"

namespace Cfg
{
class TableChecks;
}

namespace Cfg::Output
{

// One grow-up task; rows are claimed one after another in id order.
struct CfgAssignmentGrowUp : ConfigRecord<CfgAssignmentGrowUp, "Output.CfgAssignmentGrowUp">
{
    std::int32_t Id = 0;
    Cfg::LockCfg LockCfg;  // an Ad lock names its ad configuration in LockParams[0]
    Cfg::TaskActionType TaskActionType{};
    std::int32_t NumRequire = 0;
    std::int32_t Localization = 0;  // text id
    Drops Reward;

    template <class V>
    void Visit(V& v)
    {
        v("Id", Id);
        v("LockCfg", LockCfg);
        v("TaskActionType", TaskActionType);
        v("NumRequire", NumRequire);
        v("Localization", Localization);
        v("Reward", Reward);
    }
};

struct TbAssignmentGrowUp final
    : MapTable<TbAssignmentGrowUp, CfgAssignmentGrowUp, &CfgAssignmentGrowUp::Id, "Output.TbAssignmentGrowUp">
{
    using MapTable::MapTable;
    // Ids run on by one; every row can be completed.
    static void Check(TableChecks& checks);
};

}  // namespace Cfg::Output

OSTRAND_CONFIG_EXTERN_RECORD(Cfg::Output::CfgAssignmentGrowUp)
OSTRAND_CONFIG_EXTERN_TABLE(MapTable, Cfg::Output::TbAssignmentGrowUp)
