#pragma once

#include "config/MapTable.h"
#include "config/output/DailyTask.h"

namespace Cfg::Output
{

// A daily task of the mine. ReceiveType 2 needs the VIP card.
struct CfgAssignmentDayMine : DailyTask<CfgAssignmentDayMine, "Output.CfgAssignmentDayMine">
{
};

struct TbAssignmentDayMine final : MapTable<TbAssignmentDayMine, CfgAssignmentDayMine,
                                            &CfgAssignmentDayMine::Id, "Output.TbAssignmentDayMine">
{
    using MapTable::MapTable;
};

}  // namespace Cfg::Output

OSTRAND_CONFIG_EXTERN_RECORD(Cfg::Output::CfgAssignmentDayMine)
OSTRAND_CONFIG_EXTERN_TABLE(MapTable, Cfg::Output::TbAssignmentDayMine)
