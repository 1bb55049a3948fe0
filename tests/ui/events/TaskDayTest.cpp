// The daily tasks and the mine's daily tasks over a fixture record: a cell by claim kind, complete,
// claimed and card; what each button pays; cells past the list hidden; ad impressions once an
// opening; the mine's ore-cube bonus and its post-claim step on the clicked cell.
#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "../WindowFixture.h"
#include "config/global/CfgProps.h"
#include "config/output/CfgAssignmentDay.h"
#include "config/output/CfgAssignmentDayMine.h"
#include "core/events/UIControlEvents.h"
#include "core/util/TimeHelper.h"
#include "liveops/AssignmentDailyMgr.h"
#include "liveops/AssignmentDayMineMgr.h"
#include "liveops/DataMgrShop.h"
#include "platform/EventBus.h"
#include "ui/events/UITaskDay.h"
#include "ui/events/UITaskDayMine.h"
#include "ui/shell/UICommAdTip.h"

namespace Ostrand::UI
{
namespace
{

using namespace Testing;
using Cfg::Output::CfgAssignmentDay;
using Platform::BigInteger;

// GiveWeekCard writes this ShopTimes key with or without the card, so a missing card does not
// change how an ad prompt is answered.
constexpr int RemoveAdOffer = 1030;

// Null counts as hidden, and so does an active object below an inactive parent. The ActiveSelf()
// checks further down differ: they read the object's own switch alone.
bool Shown(const Platform::Component* c)
{
    return c != nullptr && c->GetGameObject().ActiveInHierarchy();
}

// Tests write the record first and open the window afterwards, because the cells are filled from
// the record when the window opens or when a change event refills it.
class TaskDayTest : public WindowTest
{
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        // The task listeners refill the lists after a claim; they count while the tasks are unlocked.
        m_Engine->Singletons().CreateSingleton<Game::AssignmentDailyMgr>();
        m_Engine->Singletons().CreateSingleton<Game::AssignmentDayMineMgr>();
        // Progress far up the stages keeps stage locks out of the way. The mine test still asserts
        // that its system is open before it relies on this.
        Record().MainStageId = 9999;
        Record().MaxMainStageId = 9999;
        m_Listeners.Add<Game::ShowCommonTipsEvent>([this](Game::ShowCommonTipsEvent& m) { m_Tips.push_back(m.Tips); });
    }
    void TearDown() override
    {
        // The tip listener captures this fixture, so it has to go before the base tear-down and
        // before the fixture dies.
        m_Listeners.RemoveAll();
        WindowTest::TearDown();
    }

    // The first row of a claim kind in the table.
    static const CfgAssignmentDay* RowOfKind(int receiveType)
    {
        for (const CfgAssignmentDay* row : Cfg::Output::TbAssignmentDay::Instance()->DataList())
        {
            // Rows with a condition are passed over, so a test does not have to meet one before
            // its row can be claimed.
            if (!row->Condition && row->ReceiveType == receiveType)
            {
                return row;
            }
        }
        // Null means the table has no such row. The caller asserts on it, so a changed table fails
        // with the kind's name and not with a crash.
        return nullptr;
    }
    // Both emplace calls replace what was stored, so a card given for an earlier combination does
    // not leak into the next one.
    void GiveWeekCard(bool held)
    {
        Record().ShopData.emplace();
        Record().ShopData->ShopTimes.emplace();
        // The stored value is an expiry time: now plus 3 * 86400 = 259200 seconds. Without the
        // card no entry is written at all.
        if (held)
        {
            (*Record().ShopData->ShopTimes)[Game::DataMgrShop::WeekCardId] =
                int(Game::TimeHelper::GetTimeStamp() + 3 * 86400);
        }
        // The ad prompt pays at once.
        (*Record().ShopData->ShopTimes)[RemoveAdOffer] = 1;
    }
    template <class W>
    W* OpenTasks()
    {
        W* window = Open<W>();
        Frames(20);
        return window;
    }
    // The index in Tasks() is also the index of the cell that shows the task. A claim reorders the
    // list, so an index found before a press must be looked up again after it. The result is -1
    // when the task is not listed.
    template <class W>
    int CellOf(W& window, int id)
    {
        for (size_t i = 0; i < window.Tasks().size(); ++i)
        {
            if (window.Tasks()[i]->Id == id)
            {
                return int(i);
            }
        }
        return -1;
    }
    // The three frames let the tap be handled and the list refill before the caller reads the
    // cells or the record.
    void Press(const Platform::Component& control)
    {
        Tap(control.GetGameObject());
        Frames(3);
    }
    // Waits up to 20 frames for the prompt, takes the reward, then waits for the prompt to leave
    // so it cannot cover the next tap. If no prompt comes it returns quietly, and the caller's
    // payout check fails instead.
    void AnswerAd()
    {
        if (!FramesUntil([this] { return Stack().HasWindow<UICommAdTip>(); }, 20))
        {
            return;
        }
        Tap(Stack().GetWindow<UICommAdTip>()->Comps.mBtnGet->GetGameObject());
        Frames(5);
        FramesUntil([this] { return !Stack().HasWindow<UICommAdTip>(); }, 60);
    }
    // Callers compare the amount before and after a press, as the record keeps what earlier
    // combinations paid and a fixed total would not hold.
    BigInteger Held(const Cfg::Drops& reward) { return m_Data->GetPropsNum(reward.DropsId); }

    Platform::ListenerGroup m_Listeners;
    std::vector<std::string> m_Tips;
};

// Three kinds times eight masks give 24 combinations. Each one rebuilds the record and opens the
// window anew.
TEST_F(TaskDayTest, DailyCellsByKindCompleteClaimedAndCard)
{
    struct Kind
    {
        const char* name;
        int receiveType;
    };
    // The number picks the button a cell shows: 0 for mBtnreceive, 1 for mBtnad, 2 for mBtnvip.
    const Kind kinds[] = {{"plain", 0}, {"ad", 1}, {"card", 2}};
    for (const Kind& kind : kinds)
    {
        const CfgAssignmentDay* row = RowOfKind(kind.receiveType);
        ASSERT_NE(row, nullptr) << kind.name;
        // Bit 0 is complete, bit 1 claimed, bit 2 card. Mask 5 (binary 101) is complete, unclaimed
        // and with the card, the one mask where the card kind pays. The other two kinds pay at
        // masks 1 and 5.
        for (int mask = 0; mask < 8; ++mask)
        {
            const bool complete = mask & 1;
            const bool claimed = mask & 2;
            const bool card = mask & 4;
            SCOPED_TRACE(std::string(kind.name) + (complete ? " complete" : " short") + (claimed ? " claimed" : "") +
                         (card ? " card" : ""));
            // The window of the previous mask has to be gone before the record changes, so that
            // the next opening fills its cells from the new state.
            Stack().CloseWindow<UITaskDay>();
            Frames(30);
            m_Tips.clear();
            GiveWeekCard(card);
            // Fresh containers drop the progress and claims of the previous mask. With a need of
            // 10, the progress stored below is 15 when complete and 5 when short.
            Record().AssignmentDaily.emplace();
            Record().AssignmentDailyReceives.emplace();
            // Above the need when complete: the title and bar show the need.
            (*Record().AssignmentDaily)[row->GetSaveTaskId()] = complete ? row->NumRequire + 5 : row->NumRequire / 2;
            if (claimed)
            {
                // Claims are listed by the row's Id, while progress is keyed by GetSaveTaskId().
                // The two must not be swapped.
                Record().AssignmentDailyReceives->push_back(row->Id);
            }
            UITaskDay* window = OpenTasks<UITaskDay>();
            ASSERT_NE(window, nullptr);
            const int at = CellOf(*window, row->Id);
            ASSERT_GE(at, 0);
            TaskCellComps& cell = window->Comps.mTaskCellCompsItemList[size_t(at)];
            // The card is left out on purpose: a complete card task still shows its red point and
            // "!" to a player without the card.
            const bool claimable = complete && !claimed;
            EXPECT_EQ(Shown(cell.mBtnad), kind.receiveType == 1);
            EXPECT_EQ(Shown(cell.mBtnvip), kind.receiveType == 2);
            EXPECT_EQ(Shown(cell.mBtnreceive), kind.receiveType == 0);
            EXPECT_EQ(cell.mBtnad->Interactable(), claimable);
            EXPECT_EQ(cell.mBtnreceive->Interactable(), claimable);
            // The card button stays pressable in every state, since without the card a press has
            // to lead to the card page or the lock tip. The gray overlay below carries the
            // disabled look instead.
            EXPECT_TRUE(cell.mBtnvip->Interactable());
            EXPECT_EQ(cell.mTransbtnVipGray->GetGameObject().ActiveSelf(),
                      kind.receiveType == 2 && (!claimable || !card));
            EXPECT_EQ(cell.mRedPointCompsRedPoint.mGameObject->ActiveSelf(), claimable);
            // Claimed wins over complete, so a claimed row shows "v" even at mask 2, where its
            // progress is short.
            EXPECT_EQ(cell.mTmpflag->GetText(), claimed ? "v" : claimable ? "!" : "?");
            EXPECT_EQ(Shown(cell.mTransComplete), claimed);
            EXPECT_EQ(Shown(cell.mRectbarUpgradle), complete);
            if (!complete)
            {
                // The same integer half is used as in the record. A need of 5 stores 2, and the
                // bar takes 2 / 5 = 0.4 of BarWidth.
                EXPECT_FLOAT_EQ(cell.mRectbar1->SizeDelta().x,
                                float(row->NumRequire / 2) / float(row->NumRequire) * TaskCells::BarWidth);
            }
            else
            {
                EXPECT_NE(cell.mTmptitle->GetText().find(std::to_string(row->NumRequire)), std::string::npos);
            }
            // Daily cells show the first of these two icons and hide the second. The mine window
            // uses the same cell type the other way round.
            EXPECT_TRUE(Shown(cell.mTransweekvipicon));
            EXPECT_FALSE(Shown(cell.mTransvipicon));

            const BigInteger before = Held(row->Reward);
            const bool pays = claimable && (kind.receiveType != 2 || card);
            UIButtonSuper* button =
                kind.receiveType == 1 ? cell.mBtnad : kind.receiveType == 2 ? cell.mBtnvip : cell.mBtnreceive;
            // The button is pressed in every combination, so the cases that may not pay are proven
            // by an unchanged amount and not just by the button's look.
            Press(*button);
            // A prompt is expected only for a claimable ad task. Waiting in the other cases would
            // just use up the 20 frames.
            if (kind.receiveType == 1 && claimable)
            {
                AnswerAd();
            }
            EXPECT_EQ(Held(row->Reward) - before, pays ? row->Reward.Num : BigInteger(0));
            if (kind.receiveType == 2 && !card)
            {
                // Without the card the card page opens, or the lock tip shows while the shop is locked.
                EXPECT_TRUE(Stack().HasWindow("Ostrand.UI.UISecretShop") || !m_Tips.empty());
                // The card page would lie over the task window and take the taps of the next
                // combination.
                Stack().CloseWindow("Ostrand.UI.UISecretShop");
                Frames(3);
            }
            // A second press pays nothing more.
            if (pays)
            {
                // The claim has refilled the list and may have moved the row, so the old index
                // could now point at another task's cell.
                const int again = CellOf(*window, row->Id);
                ASSERT_GE(again, 0);
                TaskCellComps& moved = window->Comps.mTaskCellCompsItemList[size_t(again)];
                EXPECT_EQ(moved.mTmpflag->GetText(), "v");
                Press(kind.receiveType == 1 ? *moved.mBtnad : kind.receiveType == 2 ? *moved.mBtnvip : *moved.mBtnreceive);
                EXPECT_EQ(Held(row->Reward) - before, row->Reward.Num);
            }
        }
    }
}

TEST_F(TaskDayTest, CellsPastTheListHideAndImpressionsAreOnceAnOpening)
{
    Record().AssignmentDaily.emplace();
    // All rows are completed at exactly their need and none is claimed, so a claim cannot be the
    // reason an ad row goes unreported.
    for (const CfgAssignmentDay* row : Cfg::Output::TbAssignmentDay::Instance()->DataList())
    {
        (*Record().AssignmentDaily)[row->GetSaveTaskId()] = row->NumRequire;
    }
    UITaskDay* window = OpenTasks<UITaskDay>();
    ASSERT_NE(window, nullptr);
    const size_t tasks = window->Tasks().size();
    // At least one spare cell is needed, or the check for hidden cells below would prove nothing.
    ASSERT_LT(tasks, window->Comps.mTaskCellCompsItemList.size());
    for (size_t i = 0; i < window->Comps.mTaskCellCompsItemList.size(); ++i)
    {
        EXPECT_EQ(window->Comps.mTaskCellCompsItemList[i].mGameObject->GetGameObject().ActiveSelf(), i < tasks) << i;
    }
    // The expected ids come from the window's own list and keep its order, because the comparison
    // below is ordered. Ad rows other than the two named ids are not expected.
    std::vector<int> adRows;
    for (const CfgAssignmentDay* row : window->Tasks())
    {
        if (row->ReceiveType == 1 && (row->Id == UITaskDay::FirstAdTaskId || row->Id == UITaskDay::SecondAdTaskId))
        {
            adRows.push_back(row->Id);
        }
    }
    EXPECT_EQ(window->ReportedImpressions(), adRows);
    // A refill in the same opening reports nothing again; a new opening reports again.
    Game::AssignmentDailyChange::SendEventMessage();
    EXPECT_EQ(window->ReportedImpressions(), adRows);
    Stack().CloseWindow<UITaskDay>();
    Frames(30);
    window = OpenTasks<UITaskDay>();
    // The new opening starts its report from empty: the list equals one round of ids, not two.
    EXPECT_EQ(window->ReportedImpressions(), adRows);
}

TEST_F(TaskDayTest, TheCountdownClosesTheWindowAtTheReset)
{
    UITaskDay* window = OpenTasks<UITaskDay>();
    ASSERT_NE(window, nullptr);
    const std::string first = window->Comps.mTmpTime->GetText();
    EXPECT_EQ(first, Game::TimeHelper::Seconds2MaxUnit(Game::TimeHelper::GetDayInterval()));
    // Two seconds beyond the interval put the reset inside the run, even when the interval was
    // rounded.
    Seconds(Game::TimeHelper::GetDayInterval() + 2, 1.0);
    EXPECT_FALSE(Stack().HasWindow<UITaskDay>());
}

TEST_F(TaskDayTest, MineRewardWithItsBonusAndTheClickedCellOnlyWhileItShowsTheTask)
{
    using Cfg::Output::CfgAssignmentDayMine;
    const auto& rows = Cfg::Output::TbAssignmentDayMine::Instance()->DataList();
    const CfgAssignmentDayMine* cube = nullptr;
    // The pick takes the first plainly claimed row whose reward is a known prop. It does not look
    // at the prop's type, so the payout below is worked out for both cases.
    for (const CfgAssignmentDayMine* row : rows)
    {
        const Cfg::Global::CfgProps* props = Cfg::Global::TbProps::Instance()->GetOrDefault(row->Reward.DropsId);
        if (row->ReceiveType == 0 && props != nullptr)
        {
            cube = row;
            break;
        }
    }
    ASSERT_NE(cube, nullptr);
    ASSERT_FALSE(m_Unlocks->CheckSystemIsLocked(Cfg::SystemUnLockType::Mine));
    Record().AssignmentMineDaily.emplace();
    Record().AssignmentMineDailyReceives.emplace();
    // Two complete rows: the claimed one moves to the end, the clicked cell shows the other.
    int complete = 0;
    // The first two plain rows are completed, and the picked row is completed after the loop as
    // well, in case it is not one of them.
    for (const CfgAssignmentDayMine* row : rows)
    {
        if (row->ReceiveType == 0 && complete < 2)
        {
            (*Record().AssignmentMineDaily)[row->GetSaveTaskId()] = row->NumRequire;
            ++complete;
        }
    }
    (*Record().AssignmentMineDaily)[cube->GetSaveTaskId()] = cube->NumRequire;
    UITaskDayMine* window = OpenTasks<UITaskDayMine>();
    ASSERT_NE(window, nullptr);
    const int at = CellOf(*window, cube->Id);
    ASSERT_GE(at, 0);
    TaskCellComps& cell = window->Comps.mTaskCellCompsItemList[size_t(at)];
    EXPECT_TRUE(Shown(cell.mTransvipicon));
    EXPECT_FALSE(Shown(cell.mTransweekvipicon));
    EXPECT_EQ(cell.mTmpcount->GetText(), cube->Reward.Num.ToString());
    // An ore-cube reward shows and pays the mine's bonus on top of its amount.
    const bool oreCube =
        Cfg::Global::TbProps::Instance()->GetOrDefault(cube->Reward.DropsId)->Type == Cfg::PropsType::OreCube;
    // GetMineAdditionOreCube gives the whole amount, bonus included. If 100 became 120, the cell
    // would show "100" and, in its second text, "+20". Without a bonus the second text is empty.
    const BigInteger expected =
        oreCube ? BigInteger(m_Data->GetMineAdditionOreCube(int(cube->Reward.Num.ToInt64()))) : cube->Reward.Num;
    EXPECT_EQ(cell.mTmpcountAdd->GetText(),
              expected > cube->Reward.Num ? "+" + (expected - cube->Reward.Num).ToString() : std::string());
    const BigInteger before = Held(cube->Reward);
    Press(*cell.mBtnreceive);
    const BigInteger paid = Held(cube->Reward) - before;
    EXPECT_GE(paid, cube->Reward.Num);
    EXPECT_EQ(paid, expected);
    // The cell now shows another task, which keeps its claim.
    const int moved = CellOf(*window, cube->Id);
    // A claimed row goes to the end of the list, so its index has to change.
    EXPECT_NE(moved, at);
    const CfgAssignmentDayMine* other = window->Tasks()[size_t(at)];
    const TaskCellComps& now = window->Comps.mTaskCellCompsItemList[size_t(at)];
    // The state of the task now in the slot is worked out from the record: progress present, need
    // reached, not yet claimed. The contains check comes first because at() needs an existing key.
    const bool otherClaimable =
        Record().AssignmentMineDaily->contains(other->GetSaveTaskId()) &&
        Record().AssignmentMineDaily->at(other->GetSaveTaskId()) >= other->NumRequire &&
        std::find(Record().AssignmentMineDailyReceives->begin(), Record().AssignmentMineDailyReceives->end(),
                  other->Id) == Record().AssignmentMineDailyReceives->end();
    // If the step after the claim marked the clicked cell without checking which task it shows, a
    // claimable task that moved into the slot would lose its button and red point here.
    EXPECT_EQ(now.mBtnreceive->Interactable(), otherClaimable);
    EXPECT_EQ(now.mRedPointCompsRedPoint.mGameObject->ActiveSelf(), otherClaimable);
}

}  // namespace
}  // namespace Ostrand::UI
