/*
 * Checks the pass-card quest table and hands each broken rule to TableChecks as a problem, with
 * the row and field where one applies. A single pass over the rows tests every quest by itself and
 * counts the Day and Week quests on the way. Rules that need complete data, such as the reward
 * lookup, the counts and the season lengths, apply only to a full set, so a small fixture can pass
 * with few rows.
 */
#include "config/purchase/CfgPassCardQuest.h"

#include <algorithm>

#include "config/EnumTraits.h"
#include "config/TableChecks.h"
#include "config/TableCompiler.h"
#include "config/global/CfgCommon.h"
#include "config/global/CfgProps.h"

namespace Cfg::Purchase
{

namespace
{

// The actions the pass card's listener counts; a quest of any other action could never progress.
constexpr TaskActionType Counted[] = {
    TaskActionType::MineTileStart,     TaskActionType::DungeonStart, TaskActionType::ShopGetStart,
    TaskActionType::ObtainIdleRewards, TaskActionType::Enemy,        TaskActionType::SeeAdStart,
    TaskActionType::ReceiveBlessings,  TaskActionType::WeeklyLogins,
};

}  // namespace

void TbPassCardQuest::Check(TableChecks& checks)
{
    const auto& rows = checks.Rows<TbPassCardQuest>();
    int day = 0;
    int week = 0;
    for (std::size_t i = 0; i < rows.size(); ++i)
    {
        const auto& row = rows[i];
        // The comparison adds 1 or 0. A row counts here even if a later test reports it, so the
        // totals are of rows, not of valid quests.
        day += row.TaskLimitType == TaskLimitType::Day;
        week += row.TaskLimitType == TaskLimitType::Week;
        if (std::find(std::begin(Counted), std::end(Counted), row.TaskActionType) == std::end(Counted))
            checks.Problem<TbPassCardQuest>(i, "TaskActionType",
                                            "the pass card counts no " + EnumToString(row.TaskActionType));
        // PropsType matters for ShopGetStart only: a DungeonStart quest passes here with any
        // value.
        if (row.TaskActionType == TaskActionType::ShopGetStart && row.PropsType != PropsType::Gear &&
            row.PropsType != PropsType::Skill && row.PropsType != PropsType::Pet)
            checks.Problem<TbPassCardQuest>(i, "PropsType",
                                            "a ShopGetStart quest names the Gear, Skill or Pet machine, found " +
                                                EnumToString(row.PropsType));
        if (row.NumRequire < 1)
            checks.Problem<TbPassCardQuest>(i, "NumRequire",
                                            "NumRequire must be 1 or more, found " + std::to_string(row.NumRequire));
        // Fixtures keep a few props only; the props of a full set are all there.
        if (checks.FullSet())
            checks.RowExists<Global::TbProps, TbPassCardQuest>(i, "Reward.DropsId", row.Reward.DropsId);
        // Runs for fixtures too, since a zero id means no reward at all, whatever props the set
        // holds.
        if (row.Reward.DropsId == 0)
            checks.Problem<TbPassCardQuest>(i, "Reward.DropsId", "a quest grants a prop");
    }
    // The remaining rules look at the table as a whole and at TbCommon, which a partial set need
    // not satisfy.
    if (!checks.FullSet())
        return;
    // Both minimums are needed: 5 Day and 1 Week quests are reported as "5 and 1".
    if (day < 3 || week < 2)
        checks.Problem<TbPassCardQuest>("a season draws 3 Day and 2 Week quests; the table holds " +
                                        std::to_string(day) + " and " + std::to_string(week));
    const auto& common = checks.Rows<Global::TbCommon>();
    // front() needs a row, so an empty TbCommon skips the length checks.
    if (!common.empty())
    {
        const auto& c = common.front();
        const std::pair<const char*, std::int32_t> lengths[] = {{"PassCardDays", c.PassCardDays},
                                                                {"PassCardQuestDayTime", c.PassCardQuestDayTime},
                                                                {"PassCardQuestWeekTime", c.PassCardQuestWeekTime}};
        // The problems are filed under row 0 of TbCommon, where the values are edited, not under a
        // quest.
        for (const auto& [field, value] : lengths)
            if (value <= 0)
                checks.Problem<Global::TbCommon>(0, field,
                                                 std::string(field) + " must be above 0, found " +
                                                     std::to_string(value));
    }
}

}  // namespace Cfg::Purchase

OSTRAND_CONFIG_TABLE_BUILD_CODE(Purchase, TbPassCardQuest)
