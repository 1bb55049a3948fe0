#include "config/trait/CfgTraitEffect.h"

#include "config/TableChecks.h"
#include "config/TableCompiler.h"

namespace Cfg::Trait
{

void TbTraitEffect::Check(TableChecks& checks)
{
    const auto& rows = checks.Rows<TbTraitEffect>();
    // A slot without an effect takes the first row, and a reroll draws among all rows.
    if (checks.FullSet() && rows.empty())
        checks.Problem<TbTraitEffect>("needs at least one row");
    for (std::size_t i = 0; i < rows.size(); ++i)
    {
        const auto& levels = rows[i].TraitEffectLevels;
        for (std::size_t k = 1; k < levels.size(); ++k)
            if (levels[k].Level < levels[k - 1].Level)
                checks.Problem<TbTraitEffect>(i, "TraitEffectLevels[" + std::to_string(k) + "].Level",
                                              "levels must ascend");
    }
}

}  // namespace Cfg::Trait

OSTRAND_CONFIG_TABLE_BUILD_CODE(Trait, TbTraitEffect)
