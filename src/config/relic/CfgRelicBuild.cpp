/*
 * Validates the relic table against the parameters that each relic type's behaviour reads. Each
 * row's type number selects a RelicShape, which gives the entry counts needed and the positions in
 * Params that hold ids. The counts are tested first, because the later tests index Params through
 * those positions. The ids are then looked up among the pet tags and in the stats, bullet and
 * skill tables. Findings go to the TableChecks object with row index and field, so one pass can
 * report problems in many rows.
 */
#include "config/relic/CfgRelic.h"

#include <algorithm>
#include <string>

#include "config/TableChecks.h"
#include "config/TableCompiler.h"
#include "config/battle/CfgBullet.h"
#include "config/battle/CfgSkill.h"
#include "config/battle/CfgStats.h"
#include "config/enums/PetTag.h"
#include "config/relic/RelicShape.h"

namespace Cfg::Relic
{

namespace
{

// Builds the field path for a problem in one entry, so that ParamField(2) gives "Params[2]".
std::string ParamField(int index)
{
    return "Params[" + std::to_string(index) + "]";
}

}  // namespace

void TbRelic::Check(TableChecks& checks)
{
    // Per type, over a full set only, and only rows that set parameters: small fixtures hold rows
    // that stand for a relic without its behaviour.
    if (!checks.FullSet())
        return;
    const auto& rows = checks.Rows<TbRelic>();
    const auto& skills = checks.Rows<Battle::TbSkill>();
    const auto& stats = checks.Rows<Battle::TbStats>();
    for (std::size_t i = 0; i < rows.size(); ++i)
    {
        const CfgRelic& row = rows[i];
        // A row with either list filled is checked in full, so GradeParams alone does not excuse
        // missing Params.
        if (row.Params.empty() && row.GradeParams.empty())
            continue;
        // The shape table is indexed by the plain number. It has 28 entries, so a type outside 0
        // to 27 is reported below and the row is left, as there is no shape to test it against.
        const int type = static_cast<int>(row.Type);
        RelicShape shape;
        if (!RelicShapeOf(type, shape))
        {
            checks.Problem<TbRelic>(i, "Type", "no behaviour for type " + std::to_string(type));
            continue;
        }
        const std::string typeName = EnumToString(row.Type);
        // Extra entries are accepted; a shortage ends the row's checks, because param() below
        // would read past the end of the vector. With a shape of 3 Params, a row holding 2 stops
        // here.
        if (static_cast<int>(row.Params.size()) < shape.Params)
        {
            checks.Problem<TbRelic>(i, "Params", typeName + " reads " + std::to_string(shape.Params) + " entries");
            continue;
        }
        // No continue is needed here: nothing below indexes GradeParams, so the row's Params are
        // still checked.
        if (static_cast<int>(row.GradeParams.size()) < shape.GradeParams)
        {
            checks.Problem<TbRelic>(i, "GradeParams",
                                    typeName + " reads " + std::to_string(shape.GradeParams) + " entries");
        }
        // Does no bounds check of its own. It relies on the size test above and on each position
        // in a shape being less than that shape's Params count; a new shape entry must keep to
        // that.
        auto param = [&](int index) { return row.Params[static_cast<std::size_t>(index)]; };
        if (shape.PetTagParam >= 0)
        {
            const int tag = param(shape.PetTagParam);
            if (std::none_of(EnumValues<PetTag>.begin(), EnumValues<PetTag>.end(),
                             [tag](PetTag value) { return static_cast<int>(value) == tag; }))
                checks.Problem<TbRelic>(i, ParamField(shape.PetTagParam), "no pet tag " + std::to_string(tag));
        }
        // A figure scale of 0 would make the figure vanish and its take-back divide by 0.
        const int scaleParam = row.Type == RelicType::SacredNecklace ? 0 : row.Type == RelicType::ChickenCushion ? 1 : -1;
        // These positions are fixed here and not in RelicShape, so they must stay within the
        // Params counts of the two types: entry 0 of 1 for SacredNecklace, entry 1 of 2 for
        // ChickenCushion.
        if (scaleParam >= 0 && param(scaleParam) <= 0)
            checks.Problem<TbRelic>(i, ParamField(scaleParam), "a figure scale must be above 0");
        if (shape.StatsParam >= 0)
        {
            const int id = param(shape.StatsParam);
            if (std::none_of(stats.begin(), stats.end(), [id](const Battle::CfgStats& s) { return s.Id == id; }))
                checks.Problem<TbRelic>(i, ParamField(shape.StatsParam),
                                        "no row " + std::to_string(id) + " in " + Battle::TbStats::FileName());
        }
        if (shape.BulletParam >= 0)
            checks.RowExists<Battle::TbBullet, TbRelic>(i, ParamField(shape.BulletParam), param(shape.BulletParam));
        if (shape.SkillParam >= 0)
        {
            const int id = param(shape.SkillParam);
            auto skill = std::find_if(skills.begin(), skills.end(), [id](const Battle::CfgSkill& s) { return s.Id == id; });
            // The speed test hangs on the else because it dereferences skill, which must not
            // happen for the end iterator. Written as a negated comparison, it reports a NaN speed
            // as well as zero and negative ones.
            if (skill == skills.end())
                checks.Problem<TbRelic>(i, ParamField(shape.SkillParam),
                                        "no row " + std::to_string(id) + " in " + Battle::TbSkill::FileName());
            else if ((row.Type == RelicType::Opal || row.Type == RelicType::PileOfCoins ||
                      row.Type == RelicType::RubyNecklace) &&
                     !(skill->EffectSpeed > 0.0f))
                checks.Problem<TbRelic>(i, ParamField(shape.SkillParam),
                                        typeName + " needs a skill with a positive EffectSpeed");
        }
    }
}

}  // namespace Cfg::Relic

OSTRAND_CONFIG_TABLE_BUILD_CODE(Relic, TbRelic)
