/*
 * Declares the diary's extra reward rows and the map table that holds them by Id.
 */
#pragma once

#include "config/ConfigRecord.h"
#include "config/MapTable.h"
#include "config/shared/Drops.h"

namespace Cfg::Output
{

// An extra reward for claiming Progress diary tasks.
struct CfgAssignmentDiaryExtra : ConfigRecord<CfgAssignmentDiaryExtra, "Output.CfgAssignmentDiaryExtra">
{
    std::int32_t Id = 0;
    std::int32_t Progress = 0;
    Drops Reward;

    // Passes each field to the visitor with its name; a new field must be added here too, or
    // visitors will not see it.
    template <class V>
    void Visit(V& v)
    {
        v("Id", Id);
        v("Progress", Progress);
        v("Reward", Reward);
    }
};

// Keyed by Id rather than Progress, and without a Check of its own.
struct TbAssignmentDiaryExtra final : MapTable<TbAssignmentDiaryExtra, CfgAssignmentDiaryExtra,
                                               &CfgAssignmentDiaryExtra::Id, "Output.TbAssignmentDiaryExtra">
{
    using MapTable::MapTable;
};

}  // namespace Cfg::Output

OSTRAND_CONFIG_EXTERN_RECORD(Cfg::Output::CfgAssignmentDiaryExtra)
OSTRAND_CONFIG_EXTERN_TABLE(MapTable, Cfg::Output::TbAssignmentDiaryExtra)
