/*
 * Checks the skill and unit style of each leader, then compares its effects with the unlock levels
 * in the common settings.
 */
#include "config/battle/CfgLeader.h"

#include "config/TableChecks.h"
#include "config/TableCompiler.h"
#include "config/battle/CfgSkill.h"
#include "config/battle/CfgUnitStyle.h"
#include "config/global/CfgCommon.h"

namespace Cfg::Battle
{

void TbLeader::Check(TableChecks& checks)
{
    const auto& rows = checks.Rows<TbLeader>();
    for (std::size_t i = 0; i < rows.size(); ++i)
    {
        checks.RowExists<TbSkill, TbLeader>(i, "Skill", rows[i].Skill);
        checks.RowExists<TbUnitStyle, TbLeader>(i, "UnitStyleId", rows[i].UnitStyleId);
    }
    // An effect beyond the unlock levels would never count.
    const auto& common = checks.Rows<Global::TbCommon>();
    // The comparison needs the single settings row; with none, common[0] would be out of range.
    // The reference checks above have run by then.
    if (common.size() != 1)
        return;
    const std::size_t levels = common[0].LeaderEffectUnlockLevels.size();
    // With 3 unlock levels, effects 0 to 2 can count and a fourth, at index 3, fails the bounds
    // test in EffectCounts at any leader level.
    for (std::size_t i = 0; i < rows.size(); ++i)
        if (rows[i].Effects.size() > levels)
            checks.Problem<TbLeader>(i, "Effects",
                                     std::to_string(rows[i].Effects.size()) + " effects but " + std::to_string(levels) +
                                         " unlock levels in global_tbcommon.LeaderEffectUnlockLevels");
}

}  // namespace Cfg::Battle

OSTRAND_CONFIG_TABLE_BUILD_CODE(Battle, TbLeader)
