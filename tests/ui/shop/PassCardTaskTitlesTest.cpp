// The one task-title table by action type, as the pass quests (empty dungeon slot) and the diary
// (the need in it) word their tasks, over the default texts in English.
#include <string>

#include <gtest/gtest.h>

#include "ShopTestSupport.h"
#include "ui/shell/TaskTitles.h"

namespace Ostrand::UI
{
namespace
{

using namespace Testing;
using Cfg::TaskActionType;

// The fixture adds nothing of its own and exists to name the suite; m_Logs, which the test clears
// between cases, is inherited.
class PassCardTaskTitlesTest : public ShopDrawTest
{
};

TEST_F(PassCardTaskTitlesTest, EveryActionTypeHasItsWording)
{
    // A case fills in just the fields its action type words; the others stay {}, the zero value of
    // their enum, so a title that picked up the wrong field would differ from the text.
    struct Case
    {
        TaskActionType type;
        Cfg::StatsType stats;
        Cfg::PropsType props;
        Cfg::StageType stage;
        Cfg::EquipmentType equipment;
        DungeonTitleArg arg;
        const char* title;
    };
    using A = TaskActionType;
    using S = Cfg::StatsType;
    using P = Cfg::PropsType;
    using G = Cfg::StageType;
    using E = Cfg::EquipmentType;
    // The argument changes dungeon titles alone in this table: Dungeon with Empty ends in a space
    // with no number after it, while DungeonStart with Need puts the need there, "Gold Dungeon
    // 10".
    const auto empty = DungeonTitleArg::Empty, need = DungeonTitleArg::Need;
    // Progress 3 of 10 throughout.
    const Case cases[] = {
        {A::AttributePoint, S::HP, {}, {}, {}, empty, "HP"},
        {A::EquipmentEnhance, S::ATK, {}, {}, {}, empty, "ATK"},
        {A::Enemy, {}, {}, {}, {}, empty, "Defeat enemies 3/10"},
        {A::ShopGet, {}, P::Skill, {}, {}, empty, "Skill(3/10)"},
        {A::ShopGetStart, {}, P::Gear, {}, {}, empty, "Gear(3/10)"},
        {A::Dungeon, {}, {}, G::Gem, {}, empty, "Gem Dungeon "},
        {A::DungeonStart, {}, {}, G::Coin, {}, need, "Gold Dungeon 10"},
        {A::MineTile, {}, {}, {}, {}, empty, "Dig tiles(3/10)"},
        {A::MineTileStart, {}, {}, {}, {}, empty, "Dig tiles(3/10)"},
        {A::ReSearch, {}, {}, {}, {}, empty, "Finish researches(3/10)"},
        {A::UngradeSlime, {}, {}, {}, {}, empty, "Upgrade the slime(3/10)"},
        {A::SeeAd, {}, {}, {}, {}, empty, "Watch ads 3/10"},
        {A::SeeAdStart, {}, {}, {}, {}, empty, "Watch ads 3/10"},
        {A::EnemyWave, {}, {}, {}, {}, empty, "Clear waves 3/10"},
        {A::EquipmentLevel, {}, {}, {}, E::Shield, empty, "Shield(3/10)"},
        {A::WeeklyLogins, {}, {}, {}, {}, empty, "Weekly logins"},
        {A::UseProps, {}, P::DragonCrystal, {}, {}, empty, "Use Dragon Crystal(3/10)"},
        {A::ObtainIdleRewards, {}, {}, {}, {}, empty, "Claim idle rewards(3/10)"},
        {A::OpenFlyingChests, {}, {}, {}, {}, empty, "Open flying chests(3/10)"},
        {A::ReceiveBlessings, {}, {}, {}, {}, empty, "Receive blessings(3/10)"},
        {A::ObtainRelic, {}, {}, {}, {}, empty, "Obtain relics(3/10)"},
        {A::EnhanceRelic, {}, {}, {}, {}, empty, "Enhance relics(3/10)"},
        {A::CombineEquipment, {}, {}, {}, E::Weapon, empty, "Weapon(3/10)"},
        {A::DayTask, {}, {}, {}, {}, empty, "DayTask"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(Cfg::EnumToString(c.type));
        // Emptied before the call, so that the count below covers this case and no earlier one.
        m_Logs.clear();
        // The 10 is the number required; the progress of 3 goes in separately at the call, giving
        // "(3/10)".
        TaskTitleRow row{c.type, 10, c.stats, c.props, c.stage, c.equipment};
        EXPECT_EQ(TaskTitle(row, 3, c.arg), c.title);
        // DayTask has no wording: its title falls back to the enum name and one line is logged. A
        // type that lost its entry in the table would fail here as well as on the title.
        EXPECT_EQ(Logged("未处理"), c.type == A::DayTask ? 1 : 0);
    }
}

}  // namespace
}  // namespace Ostrand::UI
