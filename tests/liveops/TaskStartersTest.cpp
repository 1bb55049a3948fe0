// What starts the timed bomb task and the diary in a headless run: the tab bar's unlock reactions
// and the main screen's unlock check.
#include <gtest/gtest.h>

#include "TaskFixture.h"
#include "core/events/BattleEvents.h"
#include "liveops/AssignmentDiaryMgr.h"
#include "ui/shell/UIMain.h"
#include "ui/shell/UIMainTab.h"

namespace Ostrand::Game
{
namespace
{

using namespace Testing;
using Cfg::SystemUnLockType;

class TaskStartersTest : public TaskTest
{
protected:
    std::map<std::string, std::string> Sources() const override
    {
        return {{"output_tbassignmentboom", Source({BoomRow(4, 600, {1, 2}), BoomRow(5, 900, {3})})},
                {"output_tbassignmentdiary", Source({DiaryRow(1, 1, "Enemy", 5)})},
                {"global_tbsystemunlock", Unlocks({"CatBomb"}, {"Diary7"})}};
    }
};

TEST_F(TaskStartersTest, TheTabBarStartsTheFirstBombRowAndTheDiaryOnTheirUnlocks)
{
    UI::UIMainTab tab;
    Record().MainStageId = 2;
    tab.OnSystemUnLockChange(SystemUnLockType::CatBomb);
    EXPECT_EQ(Record().AssignmentBoomTaskStartCfgId, 4);
    EXPECT_EQ(Record().AssignmentBoomTaskEndTime, m_LoginTime + 600);
    EXPECT_EQ(Badge("AssignmentBoom"), RedDotType::RedDot);

    SetNow(m_LoginTime + 30);
    tab.OnSystemUnLockChange(SystemUnLockType::Diary7);
    EXPECT_EQ(Record().ActivityData->Diary7StartTime, m_LoginTime + 30);
}

TEST_F(TaskStartersTest, TheMainScreenStartsTheDiaryAndMakesItsListenerOnceWhenTheEntryShows)
{
    UI::UIMain main;
    // No activity entry yet: nothing starts.
    main.CheckSystemUnLock();
    EXPECT_EQ(Record().ActivityData->Diary7StartTime, 0);
    EXPECT_FALSE(AssignmentDiaryMgr::Exists());

    OpenGated();
    main.CheckSystemUnLock();
    EXPECT_EQ(Record().ActivityData->Diary7StartTime, m_LoginTime);
    ASSERT_TRUE(AssignmentDiaryMgr::Exists());
    main.CheckSystemUnLock();
    Battle::StageEnemyDead::SendEventMessage(Cfg::StageType::Main);
    // One listener counts the kill once.
    EXPECT_EQ(Record().ActivityData->Assignments->at(1), 1);
}

}  // namespace
}  // namespace Ostrand::Game
