// The shared task progress rule: what each action type reads of the record, at-least counts and
// strictly-above stage ids.
#include <gtest/gtest.h>

#include "TaskFixture.h"
#include "config/output/CfgAssignment.h"

namespace Ostrand::Game
{
namespace
{

using namespace Testing;
using Cfg::TaskActionType;

// Checks the rule that turns the player's record into a pair: whether a task's requirement is met,
// and its progress number. The tests write straight into the record, then ask the rule either
// directly with an action type and a second number, or through a config row whose own fields
// supply that number. The two halves of the pair can come from different places, so a met
// requirement may still report 0.
class TaskProgressRuleTest : public TaskTest
{
protected:
    // Appends a {type2, count} entry under the action type, so a second call for the same pair
    // adds another entry instead of raising the first. AssignmentData and its Assignments must
    // already exist, since both are dereferenced here.
    void Count(TaskActionType type, int type2, int count)
    {
        AssignmentData& assignment = *Record().AssignmentData;
        (*assignment.Assignments)[static_cast<int>(type)].push_back({type2, count});
    }
    std::pair<bool, int> Rule(int numRequire, TaskActionType type, int type2) const
    {
        return m_Data->GetTaskActionData(numRequire, type, type2);
    }
};

TEST_F(TaskProgressRuleTest, EachActionReadsItsPartOfTheRecord)
{
    Record().MainStageId = 21;
    // The coin and gem stages differ so that reading the wrong one fails a case: a coin row
    // needing 5 passes because 6 > 5, while a gem row needing 3 does not, as 3 > 3 is false.
    Record().MaxCoinStageId = 6;
    Record().MaxGemStageId = 3;
    Record().AssignmentData->Num = 30;
    // Levels 2 + 3 give the expected 5; adding the keys instead would give 3.
    Record().ReSearchData = Platform::OrderedMap<int, int>{{1, 2}, {2, 3}};
    Record().EquipmentEnhanceLevels[Cfg::StatsType::HP] = 4;
    Record().Equipments[Cfg::EquipmentType::Shield] = 7;
    Record().Leaders[9] = {5, 0};
    Count(TaskActionType::ShopGet, 43, 11);
    // This count comes back as the progress number even though the coin stage decides completion:
    // a requirement of 5 gives {true, 1}.
    Count(TaskActionType::Dungeon, 2, 1);
    Count(TaskActionType::Dungeon, 4, 3);
    Count(TaskActionType::CombineEquipment, 0, 8);
    Count(TaskActionType::UngradeSlime, 0, 2);
    Count(TaskActionType::UngradeSlime, 10, 6);

    struct Case
    {
        const char* what;
        int numRequire;
        TaskActionType type;
        int type2;
        std::pair<bool, int> expected;
    } cases[] = {
        {"summon experience of gear, at least", 11, TaskActionType::ShopGet, 43, {true, 11}},
        {"summon experience of skills never counted", 1, TaskActionType::ShopGet, 46, {false, 0}},
        {"coin dungeon by the best coin stage", 5, TaskActionType::Dungeon, 2, {true, 1}},
        {"coin dungeon stage 6 not passed yet", 6, TaskActionType::Dungeon, 2, {false, 1}},
        {"trait dungeon by its count", 3, TaskActionType::Dungeon, 4, {true, 3}},
        {"gem dungeon stage strictly above", 3, TaskActionType::Dungeon, 1, {false, 0}},
        {"a weapon merge count", 8, TaskActionType::CombineEquipment, 0, {true, 8}},
        {"a shield merge row by the best gem stage", 2, TaskActionType::CombineEquipment, 1, {true, 0}},
        {"a necklace merge row by the best coin stage", 6, TaskActionType::CombineEquipment, 2, {false, 0}},
        {"research levels summed", 5, TaskActionType::ReSearch, 0, {true, 5}},
        {"an enhanced stat", 4, TaskActionType::EquipmentEnhance, 1, {true, 4}},
        {"a stat never enhanced reads level 1", 2, TaskActionType::EquipmentEnhance, 0, {false, 1}},
        {"an owned leader's level", 5, TaskActionType::UngradeSlime, 9, {true, 5}},
        {"a leader not owned keeps the count", 6, TaskActionType::UngradeSlime, 10, {true, 6}},
        {"leader upgrades counted under 0", 2, TaskActionType::UngradeSlime, 0, {true, 2}},
        {"main stage 21 passes 20", 20, TaskActionType::Adverture, 0, {true, 0}},
        {"main stage 21 does not pass 21", 21, TaskActionType::Adverture, 0, {false, 0}},
        {"a slot's merge level", 7, TaskActionType::EquipmentLevel, 1, {true, 7}},
        {"an empty slot", 1, TaskActionType::EquipmentLevel, 3, {false, 0}},
        {"kills of the current row", 31, TaskActionType::Enemy, 0, {false, 30}},
        {"mine tiles never dug", 1, TaskActionType::MineTile, 0, {false, 0}},
    };
    for (const Case& c : cases)
    {
        EXPECT_EQ(Rule(c.numRequire, c.type, c.type2), c.expected) << c.what;
    }
}

TEST_F(TaskProgressRuleTest, ActionsWithoutARuleReadNothingAndSaySo)
{
    Platform::Testing::CapturedLog log;
    for (TaskActionType type : {TaskActionType::AttributePoint, TaskActionType::DayTask, TaskActionType::SeeAd,
                                TaskActionType::EnemyWave, TaskActionType::WeeklyLogins, TaskActionType::MineTaskStart})
    {
        // A requirement of 0 would pass an at-least check, since 0 >= 0, so false here shows that
        // the action type itself is turned down.
        EXPECT_EQ(Rule(0, type, 0), std::make_pair(false, 0)) << Cfg::EnumToString(type);
    }
    EXPECT_TRUE(log.Contains(Platform::LogType::Error, "未处理的类型 taskActionType=AttributePoint | 二级类型=0"));
    // Six types, six errors: the full text is checked for the first type only, and the count
    // covers the other five.
    EXPECT_EQ(log.Texts(Platform::LogType::Error).size(), 6u);
}

TEST_F(TaskProgressRuleTest, AMainRowAsksTheRuleWithTheFieldItsActionIsNarrowedBy)
{
    Record().MaxCoinStageId = 6;
    Record().EquipmentEnhanceLevels[Cfg::StatsType::CHC] = 3;
    Record().Equipments[Cfg::EquipmentType::Ring] = 2;
    Count(TaskActionType::ShopGet, 47, 4);

    Cfg::Output::CfgAssignment row;
    row.TaskActionType = TaskActionType::Dungeon;
    row.StageType = Cfg::StageType::Coin;
    row.NumRequire = 5;
    EXPECT_EQ(m_Data->CheckAssigmentProgress(row), std::make_pair(true, 0));
    row.TaskActionType = TaskActionType::EquipmentEnhance;
    row.StatsType = Cfg::StatsType::CHC;
    row.NumRequire = 3;
    EXPECT_EQ(m_Data->CheckAssigmentProgress(row), std::make_pair(true, 3));
    // The row is reused, so NumRequire is still 3 from the step before and a ring at level 2 falls
    // short.
    row.TaskActionType = TaskActionType::EquipmentLevel;
    row.EquipmentType = Cfg::EquipmentType::Ring;
    EXPECT_EQ(m_Data->CheckAssigmentProgress(row), std::make_pair(false, 2));
    row.TaskActionType = TaskActionType::ShopGet;
    row.PropsType = Cfg::PropsType::Pet;
    row.NumRequire = 4;
    EXPECT_EQ(m_Data->CheckAssigmentProgress(row), std::make_pair(true, 4));
    EXPECT_FALSE(m_Data->IsAssigmentCanContinue(row));

    // An AttributePoint row is not judged: it never completes, and the rule logs nothing.
    Platform::Testing::CapturedLog log;
    // Asking the rule directly logs an error for this type, as the previous test shows, so the row
    // check has to turn it away before that point.
    row.TaskActionType = TaskActionType::AttributePoint;
    row.NumRequire = 0;
    EXPECT_EQ(m_Data->CheckAssigmentProgress(row), std::make_pair(false, 0));
    EXPECT_TRUE(log.Texts(Platform::LogType::Error).empty());
}

}  // namespace
}  // namespace Ostrand::Game
