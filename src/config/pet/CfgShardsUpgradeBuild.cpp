#include "config/pet/CfgShardsUpgrade.h"

#include "config/TableChecks.h"
#include "config/TableCompiler.h"

#include <string>

namespace Cfg::Pet
{

namespace
{

// Weapons and armors rise by shards from level 1 to this one; their top effect waits for it.
constexpr std::int32_t TopGearLevel = 100;

}  // namespace

void TbShardsUpgrade::Check(TableChecks& checks)
{
    if (!checks.FullSet())
        return;
    const auto& rows = checks.Rows<TbShardsUpgrade>();
    auto priced = [&](std::int32_t level) {
        for (const auto& row : rows)
            if (row.LevelRange.IfInRange(level))
                return true;
        return false;
    };
    // Each run of unpriced target levels is one problem, so an empty table reads as one gap.
    for (std::int32_t level = 2; level <= TopGearLevel; ++level)
    {
        if (priced(level))
            continue;
        std::int32_t last = level;
        while (last < TopGearLevel && !priced(last + 1))
            ++last;
        checks.Problem<TbShardsUpgrade>(
            (level == last ? "no row prices level " + std::to_string(level)
                           : "no row prices levels " + std::to_string(level) + " to " + std::to_string(last)) +
            ": weapons and armors rise by shards to level " + std::to_string(TopGearLevel));
        level = last;
    }
}

}  // namespace Cfg::Pet

OSTRAND_CONFIG_TABLE_BUILD_CODE(Pet, TbShardsUpgrade)
