#pragma once

#include "config/ConfigRecord.h"
#include "config/MapTable.h"
#include "config/enums/Quality.h"
#include "config/shared/StatsValue.h"

#include <string>
#include <vector>

namespace Cfg::Battle
{

// A leader, the hero figure of the battle; also the index of its props entry of kind Leader.
struct CfgLeader : ConfigRecord<CfgLeader, "Battle.CfgLeader">
{
    std::int32_t Id = 0;
    std::int32_t UnlockGem = 0;
    Cfg::Quality Quality{};
    std::vector<StatsValue> Effects;
    std::int32_t Skill = 0;
    std::int32_t UnitStyleId = 0;
    std::int32_t Name = 0;  // text id
    std::string IconPath;
    std::string GrayIconPath;

    template <class V>
    void Visit(V& v)
    {
        v("Id", Id);
        v("UnlockGem", UnlockGem);
        v("Quality", Quality);
        v("Effects", Effects);
        v("Skill", Skill);
        v("UnitStyleId", UnitStyleId);
        v("Name", Name);
        v("IconPath", IconPath);
        v("GrayIconPath", GrayIconPath);
    }

    // Whether owned effect `index` counts at a leader level: the level reaches entry `index` of the
    // common setting LeaderEffectUnlockLevels. An effect beyond that list never counts.
    bool EffectCounts(std::size_t index, std::int32_t level,
                      const std::vector<std::int32_t>& unlockLevels) const
    {
        return index < Effects.size() && index < unlockLevels.size() && unlockLevels[index] <= level;
    }
};

struct TbLeader final : MapTable<TbLeader, CfgLeader, &CfgLeader::Id, "Battle.TbLeader">
{
    using MapTable::MapTable;
    static void Check(TableChecks& checks);
};

}  // namespace Cfg::Battle

OSTRAND_CONFIG_EXTERN_RECORD(Cfg::Battle::CfgLeader)
OSTRAND_CONFIG_EXTERN_TABLE(MapTable, Cfg::Battle::TbLeader)
