#pragma once

#include "config/MapTable.h"
#include "config/output/DailyTask.h"

namespace Cfg
{
class TableChecks;
}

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
    // Every row is of a kind the mine daily listener counts.
    static void Check(TableChecks& checks);
};

}  // namespace Cfg::Output

OSTRAND_CONFIG_EXTERN_RECORD(Cfg::Output::CfgAssignmentDayMine)
OSTRAND_CONFIG_EXTERN_TABLE(MapTable, Cfg::Output::TbAssignmentDayMine)
