/*
 * Checks the pets in two steps: the stats within each row first, then, with the full set, that
 * every props entry of the pet kind points at an existing pet.
 */
#include "config/pet/CfgPet.h"

#include "config/TableChecks.h"
#include "config/TableCompiler.h"
#include "config/global/CfgProps.h"

#include <algorithm>
#include <set>

namespace Cfg::Pet
{

void TbPet::Check(TableChecks& checks)
{
    const auto& rows = checks.Rows<TbPet>();
    // A pet unit takes its speed and range from its own row.
    for (std::size_t i = 0; i < rows.size(); ++i)
        for (StatsType needed : {StatsType::ASPD, StatsType::AR})
            if (std::none_of(rows[i].Stats.begin(), rows[i].Stats.end(),
                             [needed](const StatsValue& stat) { return stat.Type == needed; }))
                checks.Problem<TbPet>(i, "Stats", "needs a " + EnumToString(needed) + " entry");
    // The stats check above needs only the pet rows; from here on the props table is read too.
    if (!checks.FullSet())
        return;
    std::set<std::int32_t> pets;
    for (const auto& row : rows)
        pets.insert(row.Id);
    // Only this direction is checked: a pet without a props entry raises nothing here. The problem
    // carries no row index, because the pet it names has no row.
    for (const auto& prop : checks.Rows<Global::TbProps>())
        if (prop.Type == PropsType::Pet && !pets.contains(prop.Index))
            checks.Problem<TbPet>("no pet " + std::to_string(prop.Index) + " for props " +
                                  std::to_string(prop.Id));
}

}  // namespace Cfg::Pet

OSTRAND_CONFIG_TABLE_BUILD_CODE(Pet, TbPet)
