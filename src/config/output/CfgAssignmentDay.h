#pragma once

#include "config/MapTable.h"
#include "config/output/DailyTask.h"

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
};

}  // namespace Cfg::Output

OSTRAND_CONFIG_EXTERN_RECORD(Cfg::Output::CfgAssignmentDay)
OSTRAND_CONFIG_EXTERN_TABLE(MapTable, Cfg::Output::TbAssignmentDay)
