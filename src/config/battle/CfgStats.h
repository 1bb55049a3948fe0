#pragma once

#include "config/ConfigRecord.h"
#include "config/DualIndexTable.h"
#include "config/enums/StatsType.h"

#include <string>

namespace Cfg::Battle
{

// The definition of one stat, found by its type and, for relic parameters, by its Id.
struct CfgStats : ConfigRecord<CfgStats, "Battle.CfgStats">
{
    std::int32_t Id = 0;
    Cfg::StatsType StatsType{};
    bool IsRatio = false;  // not read: values are shown by stat type
    bool Growth = false;
    std::int32_t MaxLevel = 0;  // highest equipment-enhancement level
    Cfg::StatsType PreStatsType{};
    std::int32_t PreStatsLevel = 0;  // 0: no prerequisite
    std::int32_t Name = 0;           // text id
    std::int32_t Desc = 0;           // text id; not shown
    std::string Icon;
    std::string IconGrey;

    template <class V>
    void Visit(V& v)
    {
        v("Id", Id);
        v("StatsType", StatsType);
        v("IsRatio", IsRatio);
        v("Growth", Growth);
        v("MaxLevel", MaxLevel);
        v("PreStatsType", PreStatsType);
        v("PreStatsLevel", PreStatsLevel);
        v("Name", Name);
        v("Desc", Desc);
        v("Icon", Icon);
        v("IconGrey", IconGrey);
    }
};

struct TbStats final
    : DualIndexTable<TbStats, CfgStats, &CfgStats::StatsType, &CfgStats::Id, "Battle.TbStats">
{
    using DualIndexTable::DualIndexTable;
    static void Check(TableChecks& checks);
};

}  // namespace Cfg::Battle

OSTRAND_CONFIG_EXTERN_RECORD(Cfg::Battle::CfgStats)
OSTRAND_CONFIG_EXTERN_TABLE(DualIndexTable, Cfg::Battle::TbStats)
