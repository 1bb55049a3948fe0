#pragma once

#include "config/ConfigRecord.h"
#include "config/MapTable.h"
#include "config/shared/Drops.h"

#include <string>
#include <vector>

namespace Cfg
{
class TableChecks;
}

namespace Cfg::Output
{

// One timed bomb task: a run of steps tied to main-stage progress, with a prize once every step is
// claimed. TaskStageId, Rewards and IconPath hold one entry per step, in step order.
struct CfgAssignmentBoom : ConfigRecord<CfgAssignmentBoom, "Output.CfgAssignmentBoom">
{
    std::int32_t Id = 0;
    std::int32_t PropId = 0;    // the prize, a leader card
    std::int32_t TaskTime = 0;  // seconds from the start to the end
    std::vector<std::int32_t> TaskStageId;
    std::vector<Drops> Rewards;
    std::vector<std::string> IconPath;

    template <class V>
    void Visit(V& v)
    {
        v("Id", Id);
        v("PropId", PropId);
        v("TaskTime", TaskTime);
        v("TaskStageId", TaskStageId);
        v("Rewards", Rewards);
        v("IconPath", IconPath);
    }
};

struct TbAssignmentBoom final
    : MapTable<TbAssignmentBoom, CfgAssignmentBoom, &CfgAssignmentBoom::Id, "Output.TbAssignmentBoom">
{
    using MapTable::MapTable;

    // The three step lists have one entry per step.
    static void Check(TableChecks& checks);
};

}  // namespace Cfg::Output

OSTRAND_CONFIG_EXTERN_RECORD(Cfg::Output::CfgAssignmentBoom)
OSTRAND_CONFIG_EXTERN_TABLE(MapTable, Cfg::Output::TbAssignmentBoom)
