#pragma once

#include "config/MapTable.h"
#include "config/output/DailyTask.h"

namespace Cfg
{
class TableChecks;
}

namespace Cfg::Output
{

// A daily task. ReceiveType 2 needs the week card.
struct CfgAssignmentDay : DailyTask<CfgAssignmentDay, "Output.CfgAssignmentDay">
{
};

struct TbAssignmentDay final
    : MapTable<TbAssignmentDay, CfgAssignmentDay, &CfgAssignmentDay::Id, "Output.TbAssignmentDay">
{
    using MapTable::MapTable;
    // Every row is of a kind the daily listener counts.
    static void Check(TableChecks& checks);
};

}  // namespace Cfg::Output

OSTRAND_CONFIG_EXTERN_RECORD(Cfg::Output::CfgAssignmentDay)
OSTRAND_CONFIG_EXTERN_TABLE(MapTable, Cfg::Output::TbAssignmentDay)
