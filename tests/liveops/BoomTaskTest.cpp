// The timed bomb task: start, step claims, completion, expiry at load and its badge.
#include <gtest/gtest.h>

#include "TaskFixture.h"
#include "config/output/CfgAssignmentBoom.h"
#include "core/events/BattleEvents.h"
#include "core/events/GuideTaskEvents.h"

namespace Ostrand::Game
{
namespace
{

using namespace Testing;
using Cfg::StageType;

constexpr int TaskTime = 3600;
// Compared for equality in ErrorCount, so the trailing space and the id both matter. With no task
// running the message carries Id=0 and is not counted there.
constexpr const char* ClaimError = "限时任务领取错误,当前Id=1 ";

class BoomTaskTest : public TaskTest
{
protected:
    // One row with id 1, lasting 3600 seconds, with steps at stages 10, 20 and 30 that are claimed
    // by index 0, 1 and 2.
    std::map<std::string, std::string> Sources() const override
    {
        return {{"output_tbassignmentboom", Source({BoomRow(1, TaskTime, {10, 20, 30})})}};
    }

    void Start()
    {
        m_Data->StartAssignmentBoomTask(*Cfg::Output::TbAssignmentBoom::Instance()->GetOrDefault(1));
    }
    // Returns a copy, so a result kept by a test does not change with later claims.
    std::vector<int> Claimed() { return *Record().AssignmentBoomReceives; }
    int ErrorCount(const Platform::Testing::CapturedLog& log)
    {
        const std::vector<std::string> errors = log.Texts(Platform::LogType::Error);
        return static_cast<int>(std::count(errors.begin(), errors.end(), ClaimError));
    }
};

TEST_F(BoomTaskTest, PassedUnclaimedStepsLightTheBadgeAndNoRunningTaskLeavesItAlone)
{
    // No task: the badge is not touched, whatever it shows.
    m_RedDots->ShowRedDotNode("AssignmentBoom");
    m_Data->RefAssignmentBoomRedPoint();
    EXPECT_EQ(Badge("AssignmentBoom"), RedDotType::RedDot);
    m_RedDots->HideRedDotNode("AssignmentBoom");

    // Set to idle first, so that finding TimerNow afterwards proves Start itself asked for the
    // save.
    m_Data->syncTimer = DataMgr::TimerIdle;
    Start();
    EXPECT_EQ(m_Data->syncTimer, DataMgr::TimerNow);
    EXPECT_EQ(Record().AssignmentBoomTaskEndTime, m_LoginTime + TaskTime);
    EXPECT_TRUE(m_Data->AssignmentBoomTaskIsOpenning());

    // At stage 21 the steps at 10 and 20 are passed and the one at 30 is not. Claiming index 0
    // therefore leaves the badge lit for index 1, and claiming index 1 puts it out.
    Record().MainStageId = 21;
    Battle::StagePassedEvent::SendEventMessage(StageType::Main, 20, 21);
    EXPECT_EQ(Badge("AssignmentBoom"), RedDotType::RedDot);
    m_Data->AssignmentBoomReceive(0);
    m_Data->RefAssignmentBoomRedPoint();
    EXPECT_EQ(Badge("AssignmentBoom"), RedDotType::RedDot);
    m_Data->AssignmentBoomReceive(1);
    m_Data->RefAssignmentBoomRedPoint();
    EXPECT_EQ(Badge("AssignmentBoom"), std::nullopt);

    // Only main-stage passes refresh the badge.
    Record().MainStageId = 31;
    Battle::StagePassedEvent::SendEventMessage(StageType::Gem, 5, 0);
    EXPECT_EQ(Badge("AssignmentBoom"), std::nullopt);
    // Stage 31 is past the last step at 30 and index 2 is unclaimed, so the badge was already due.
    // The Gem pass before it did not light it; this main pass does.
    Battle::StagePassedEvent::SendEventMessage(StageType::Main, 30, 31);
    EXPECT_EQ(Badge("AssignmentBoom"), RedDotType::RedDot);
}

TEST_F(BoomTaskTest, EachStepIsClaimedOnceAndTheTaskEndsOnlyWhenAllAre)
{
    Platform::Testing::CapturedLog log;
    // Registered before Start, yet still empty after it and after an early Complete. In spite of
    // its name the event is heard here only when the task ends.
    Heard<AssignmentBoomTaskStartEvent> ends;
    Start();
    m_Data->AssignmentBoomReceive(0);
    m_Data->AssignmentBoomReceive(0);
    EXPECT_EQ(ErrorCount(log), 1);
    // Indexes outside the row's steps are refused, so they cannot fill the claim list.
    m_Data->AssignmentBoomReceive(3);
    m_Data->AssignmentBoomReceive(-1);
    EXPECT_EQ(ErrorCount(log), 3);
    // Steps may be claimed out of order, and the list keeps the order of the claims.
    m_Data->AssignmentBoomReceive(2);
    EXPECT_EQ(Claimed(), (std::vector<int>{0, 2}));

    // Index 1 is still open, so completing does nothing: no event, and the task id stays 1.
    m_Data->AssignmentBoomComplete();
    EXPECT_TRUE(ends.messages.empty());
    EXPECT_EQ(Record().AssignmentBoomTaskStartCfgId, 1);

    m_Data->AssignmentBoomReceive(1);
    m_Data->syncTimer = DataMgr::TimerIdle;
    // With all three claimed, completing announces the end, asks for a save at once and clears id,
    // end time and claims together, which leaves the record ready for another start.
    m_Data->AssignmentBoomComplete();
    EXPECT_EQ(ends.messages.size(), 1u);
    EXPECT_EQ(m_Data->syncTimer, DataMgr::TimerNow);
    EXPECT_EQ(Record().AssignmentBoomTaskStartCfgId, 0);
    EXPECT_EQ(Record().AssignmentBoomTaskEndTime, 0);
    EXPECT_TRUE(Claimed().empty());
    EXPECT_FALSE(m_Data->AssignmentBoomTaskIsOpenning());
}

TEST_F(BoomTaskTest, ATaskThatEndedWhileClosedIsDroppedAtTheNextLoad)
{
    Platform::Testing::CapturedLog log;
    Start();
    m_Data->AssignmentBoomReceive(0);
    m_Data->AssignmentBoomScissors(1);

    // A load before the end keeps the task.
    SetNow(m_LoginTime + TaskTime - 1);
    m_Data->InitAssignmentBoom();
    EXPECT_EQ(Record().AssignmentBoomTaskStartCfgId, 1);
    EXPECT_EQ(Claimed(), (std::vector<int>{0}));

    // The end is exclusive: at 3599 seconds the load above kept the task, at 3600 it no longer
    // counts as open.
    SetNow(m_LoginTime + TaskTime);
    // Ended but not loaded again: the record still holds it, though claims are refused.
    EXPECT_FALSE(m_Data->AssignmentBoomTaskIsOpenning());
    EXPECT_EQ(Record().AssignmentBoomTaskStartCfgId, 1);
    m_Data->syncTimer = DataMgr::TimerIdle;
    m_Data->InitAssignmentBoom();
    EXPECT_EQ(m_Data->syncTimer, DataMgr::TimerNow);
    EXPECT_EQ(Record().AssignmentBoomTaskStartCfgId, 0);
    EXPECT_EQ(Record().AssignmentBoomTaskEndTime, 0);
    EXPECT_TRUE(Claimed().empty());
    // The scissors entry outlives the dropped task, while the claims and times do not.
    EXPECT_EQ(*Record().AssignmentBoomScissors, (std::vector<int>{1}));

    m_Data->AssignmentBoomReceive(1);
    EXPECT_TRUE(Claimed().empty());
    EXPECT_TRUE(log.Contains(Platform::LogType::Error, "限时任务领取错误,当前Id=0 "));
}

}  // namespace
}  // namespace Ostrand::Game
