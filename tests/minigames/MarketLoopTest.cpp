#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../support/MarketHarness.h"
#include "config/market/CfgMarketAbility.h"
#include "core/events/MarketEvents.h"
#include "minigames/GameMarketScene.h"
#include "minigames/MarketConsumerView.h"
#include "minigames/MarketDesk.h"
#include "minigames/MarketDeskView.h"
#include "minigames/MarketWorkbench.h"
#include "minigames/MarketWorkerView.h"
#include "platform/Transform.h"
#include "platform/ui/Text.h"

namespace Ostrand::Game::Testing
{
namespace
{

using GameMarket::MarketConsumer;
using GameMarket::MarketConsumerState;
using GameMarket::MarketWorker;
using GameMarket::MarketWorkerState;
using GameMarket::TaskState;

class MarketLoopTest : public MarketHarness
{
protected:
    void SetUp() override
    {
        MarketHarness::SetUp();
        UnlockMarket();
    }

    static MarketConsumer Customer(int id, int desk, MarketConsumerState state, TaskState task)
    {
        MarketConsumer c;
        c.Id = id;
        c.StyleId = 301;
        c.Dir = -1;
        c.State = state;
        c.Task.DeskId = desk;
        c.Task.State = task;
        c.Task.Price = Platform::BigInteger(10);
        c.Task.Timer = -1;
        c.Task.WorkbenchIndex = -1;
        return c;
    }
    static MarketWorker Worker(int id, MarketWorkerState state, int consumerId = 0)
    {
        MarketWorker w;
        w.Id = id;
        w.StyleId = 1;
        w.Dir = 1;
        w.State = state;
        w.ConsumerId = consumerId;
        return w;
    }
    void Build(int workbench0Level, int sites)
    {
        Market().WorkbenchDatas[0] = {workbench0Level, sites};
    }
    const MarketConsumer& LiveCustomer(std::size_t i) { return *m_Market->Consumers()[i]; }
    MarketWorker& LiveWorker(std::size_t i) { return *m_Market->Workers()[i]; }
};

// The loop as it stands: h is the fixed length for short frames, else the frame's own; steps run
// while next <= passed, so the first frame of 1/60 s or more runs two steps, and 1/120-s frames
// step every other frame.
TEST_F(MarketLoopTest, StepCountsFollowTheFrameTimes)
{
    struct Case
    {
        float dt;
        int frames;
        int steps;
        double simulated;
    };
    const std::vector<Case> cases = {
        {1.0f / 60.0f, 1, 2, 2.0 / 60.0},   {1.0f / 60.0f, 60, 61, 61.0 / 60.0},
        {1.0f / 120.0f, 1, 1, 1.0 / 60.0},  {1.0f / 120.0f, 120, 61, 61.0 / 60.0},
        {0.1f, 1, 2, 0.2},                  {0.1f, 10, 11, 1.1},
        // 200 frames of single-precision 5 ms fall just short of the 61st step's due time.
        {1.0f / 200.0f, 200, 60, 1.0},
    };
    for (const Case& c : cases)
    {
        EnterMarket();
        const double before = m_Market->LogicTotalPassedTime();
        for (int i = 0; i < c.frames; ++i)
        {
            m_Market->Tick(c.dt);
        }
        EXPECT_EQ(m_Market->LogicFrameIdx(), c.steps) << "dt " << c.dt << " x " << c.frames;
        EXPECT_NEAR(m_Market->LogicTotalPassedTime() - before, c.simulated, 1e-5) << "dt " << c.dt;
        Leave();
    }
}

// Paused by the guide nothing moves or spawns, and the pause is not made up afterwards; the spawn
// clock fires at 1 s of simulated time and drops its excess; a customer comes only while fewer than
// the allowed number are in the market.
TEST_F(MarketLoopTest, SpawnsOnTheSecondOnlyWhileRunningAndBelowTheLimit)
{
    EnterMarket();
    MarketGameRunSwitchEvent::SendEventMessage(false);
    for (int i = 0; i < 600; ++i)
    {
        m_Market->Tick(1.0f / 60.0f);
    }
    EXPECT_EQ(m_Market->LogicFrameIdx(), 0);
    EXPECT_TRUE(m_Market->Consumers().empty());
    MarketGameRunSwitchEvent::SendEventMessage(true);
    m_Market->Tick(1.0f / 60.0f);  // two steps: the first frame
    for (int i = 0; i < 57; ++i)
    {
        m_Market->Tick(1.0f / 60.0f);
    }
    EXPECT_EQ(m_Market->LogicFrameIdx(), 59);
    EXPECT_TRUE(m_Market->Consumers().empty()) << "no customer before a second of steps";
    m_Market->Tick(1.0f / 60.0f);
    m_Market->Tick(1.0f / 60.0f);
    ASSERT_EQ(m_Market->Consumers().size(), 1u);
    const MarketConsumer& first = LiveCustomer(0);
    EXPECT_EQ(first.Id, 2) << "ids continue above 1";
    EXPECT_EQ(first.Task.Type, 0) << "no workbench yet: type 0";
    EXPECT_EQ(first.Task.Price, Platform::BigInteger(10)) << "at level 1's price";
    EXPECT_EQ(first.Task.State, TaskState::Waiting);
    const float towards = m_Market->GetConsumerDeskPos(first.Task.DeskId).x - m_Market->GetConsumerSpawnPos(first.Task.DeskId).x;
    EXPECT_EQ(first.Dir, towards > 0 ? 1 : -1) << "faces its way in";
    EXPECT_NE(first.Pos, m_Market->GetConsumerSpawnPos(first.Task.DeskId)) << "it steps in its spawn step";
    EXPECT_FALSE(m_Market->Desk()->IsFree(first.Task.DeskId));
    // One customer at a time without abilities, however long the wait.
    for (int i = 0; i < 600; ++i)
    {
        m_Market->Tick(1.0f / 60.0f);
    }
    EXPECT_EQ(m_Market->Consumers().size(), 1u);
}

// Two idle workers in one step: the one stepped first (last in the list) takes the oldest waiting
// customer. A boxed worker takes nothing.
TEST_F(MarketLoopTest, WorkersTakeTheOldestWaitingOrderLastWorkerFirst)
{
    Market().ConsumerData = {Customer(5, 0, MarketConsumerState::WaitingTake, TaskState::Waiting),
                             Customer(6, 1, MarketConsumerState::WaitingTake, TaskState::Waiting),
                             Customer(7, 2, MarketConsumerState::WaitingTake, TaskState::Waiting)};
    Market().WorkerData = {Worker(0, MarketWorkerState::Idle), Worker(1, MarketWorkerState::Idle),
                           Worker(2, MarketWorkerState::Box)};
    EnterMarket();
    m_Market->Tick(1.0f / 120.0f);
    EXPECT_EQ(LiveWorker(2).State, MarketWorkerState::Box);
    EXPECT_EQ(LiveWorker(1).ConsumerId, 5);
    EXPECT_EQ(LiveWorker(0).ConsumerId, 6);
    EXPECT_EQ(LiveWorker(1).State, MarketWorkerState::Taking);
    EXPECT_EQ(LiveCustomer(0).Task.State, TaskState::Taking);
    EXPECT_EQ(LiveCustomer(2).Task.State, TaskState::Waiting);
    EXPECT_EQ(m_Market->Consumers().size(), 3u);
    EXPECT_EQ(m_Market->Desk()->EmptyConsumerPos, std::vector<int>{3});
}

// Bad saved state is mended on entry, each case logged: customers off the counter or on a position
// already held are dropped (an Over order holds none), a worker whose customer is gone goes idle,
// and a restored worker's site claim beyond the used sites keeps the sites in between free.
TEST_F(MarketLoopTest, RestoreMendsBadSavedState)
{
    Build(5, 0b11);
    MarketConsumer making = Customer(4, 0, MarketConsumerState::WaitingOffer, TaskState::Doing);
    making.Task.WorkbenchIndex = 1;
    making.Task.Timer = 1.0f;
    MarketConsumer makingToo = Customer(5, 1, MarketConsumerState::WaitingOffer, TaskState::Doing);
    makingToo.Task.WorkbenchIndex = 0;
    makingToo.Task.Timer = 0.5f;
    Market().ConsumerData = {making,
                             makingToo,
                             Customer(6, 7, MarketConsumerState::WaitingTake, TaskState::Waiting),
                             Customer(8, 1, MarketConsumerState::WaitingTake, TaskState::Waiting),
                             Customer(9, 1, MarketConsumerState::Going, TaskState::Over),
                             Customer(10, -1, MarketConsumerState::Comming, TaskState::Waiting)};
    Market().WorkerData = {Worker(0, MarketWorkerState::Doing, 4), Worker(1, MarketWorkerState::Doing, 5),
                           Worker(2, MarketWorkerState::Offering, 8)};
    EnterMarket();
    std::vector<int> ids;
    for (const auto& c : m_Market->Consumers())
    {
        ids.push_back(c->Id);
    }
    EXPECT_EQ(ids, (std::vector<int>{4, 5, 9}));
    EXPECT_EQ(LiveWorker(2).State, MarketWorkerState::Idle);
    EXPECT_EQ(LiveWorker(2).ConsumerId, 0);
    // Worker 0 claimed site 1 first, worker 1 site 0: each keeps its own.
    EXPECT_EQ(m_Market->Workbench(0)->DoingWorkerIds, (std::vector<int>{1, 0}));
    EXPECT_EQ(m_Market->Desk()->EmptyConsumerPos, (std::vector<int>{2, 3}));
    // The customer after 9 gets id 10, whose view (10 mod 16) is free.
    m_Market->Tick(1.0f / 60.0f);
    EXPECT_EQ(LiveWorker(0).State, MarketWorkerState::Doing) << "resumes at its site";
    EXPECT_EQ(m_Market->GetDoingTaskTime(3), 0.0f) << "a locked workbench has no making time";
}

// A worker left half-way through a take resumes it with the ring at the saved fraction, and
// finishes it after the rest of the take time.
TEST_F(MarketLoopTest, AResumedTakeShowsItsProgressAndFinishesOnTime)
{
    MarketConsumer taken = Customer(4, 1, MarketConsumerState::WaitingTake, TaskState::Taking);
    taken.Task.Timer = 1.5f;
    Market().ConsumerData = {taken};
    MarketWorker worker = Worker(0, MarketWorkerState::Taking, 4);
    Market().WorkerData = {worker};
    EnterMarket();
    // The worker stands where it was saved; put it at the counter so the take goes on at once.
    LiveWorker(0).Pos = m_Market->GetWorkerPos(1);
    const auto* view = m_Market->Workers()[0]->Live->View();
    ASSERT_TRUE(view->Progress->ActiveSelf());
    const float take = static_cast<float>(m_Market->GetTakeTaskTime()) / 10000.0f;
    EXPECT_EQ(view->ProgressRenderer->PropertyBlock().GetInt(GameMarket::MarketWorkerView::ArcProperty),
              GameMarket::MarketWorkerView::ArcOf(1.5f / take));
    int steps = 0;
    while (LiveCustomer(0).Task.State == TaskState::Taking && steps < 1000)
    {
        m_Market->Tick(1.0f / 120.0f);
        steps = m_Market->LogicFrameIdx();
    }
    EXPECT_EQ(LiveWorker(0).State, MarketWorkerState::Doing);
    EXPECT_NEAR(steps / 60.0, take - 1.5f, 2.0 / 60.0);
}

// A customer's view is its id mod 16; while a live customer holds that view the next free one is
// taken, so one leaving does not hide the other.
TEST_F(MarketLoopTest, CustomerViewsAreNeverShared)
{
    Market().ConsumerData = {Customer(3, 0, MarketConsumerState::WaitingTake, TaskState::Waiting),
                             Customer(19, 1, MarketConsumerState::WaitingTake, TaskState::Waiting)};
    EnterMarket();
    const auto* first = m_Market->Consumers()[0]->Live->View();
    const auto* second = m_Market->Consumers()[1]->Live->View();
    const Platform::Transform& views = *m_Market->Scene()->ConsumerParent.Get();
    EXPECT_EQ(first, views.GetChild(3).GetGameObject().GetComponent<GameMarket::MarketConsumerView>());
    EXPECT_EQ(second, views.GetChild(4).GetGameObject().GetComponent<GameMarket::MarketConsumerView>());
}

// A sale in double time pays twice the price; the counter float shows the single price with the
// double badge; the sale is counted once.
TEST_F(MarketLoopTest, DoubleTimeSalePaysTwiceAndShowsTheSinglePrice)
{
    Build(1, 0b1);
    Market().DoubleRewardsTime = 60;
    MarketConsumer waiting = Customer(4, 2, MarketConsumerState::WaitingOffer, TaskState::Doing);
    waiting.Task.Price = Platform::BigInteger(25);
    Market().ConsumerData = {waiting};
    EnterMarket();
    const Platform::BigInteger before = Coins();
    m_Market->SetConsumerTaskComplete(4);
    m_Market->SetConsumerTaskComplete(4);
    EXPECT_EQ(Coins(), before + Platform::BigInteger(50)) << "paid once, doubled";
    EXPECT_EQ(Market().ItemSaleNum[0], 1);
    const auto& tip = *m_Market->Scene()->MarketDeskView->RewardsTips[2];
    EXPECT_TRUE(tip.GetGameObject().ActiveSelf());
    EXPECT_EQ(tip.Num->GetText(), "25");
    EXPECT_TRUE(tip.DoubleTips->ActiveSelf());
    EXPECT_EQ(m_Market->Desk()->EmptyConsumerPos, (std::vector<int>{0, 1, 3, 2}));
}

// Buying the worker-number ability while the scene runs hires exactly one worker, boxed, at the
// next spawn point; tapping the box unpacks it.
TEST_F(MarketLoopTest, WorkerAbilityHiresOneBoxedWorker)
{
    EnterMarket();
    ASSERT_EQ(m_Market->Workers().size(), 1u);
    GiveCoins(10000);
    m_Data->UpgradeMarketAbility(*Cfg::Market::TbMarketAbility::Instance()->GetOrDefault(3));
    ASSERT_EQ(m_Market->Workers().size(), 2u);
    EXPECT_EQ(LiveWorker(1).State, MarketWorkerState::Box);
    EXPECT_EQ(LiveWorker(1).Pos, m_Market->GetWorkerSpawnPos(1));
    m_Data->UpgradeMarketAbility(*Cfg::Market::TbMarketAbility::Instance()->GetOrDefault(4));
    EXPECT_EQ(m_Market->Workers().size(), 2u) << "other abilities hire nobody";
    TapBox(1);
    EXPECT_EQ(LiveWorker(1).State, MarketWorkerState::Idle);
    const auto* view = m_Market->Workers()[1]->Live->View();
    EXPECT_FALSE(view->BoxListener->ActiveSelf());
}

}  // namespace
}  // namespace Ostrand::Game::Testing
