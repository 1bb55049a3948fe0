// The mail window over a fixture record: a cell by state, claim kind, text and claim window, what
// its one wired button pays, the detail's claim, claim-all (ad mails left, mails with a text taken)
// and the delete of claimed mails; the reward slots (two in a cell, idle gold in hours).
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "../WindowFixture.h"
#include "core/record/MailData.h"
#include "core/util/TimeHelper.h"
#include "platform/ui/Binding.h"
#include "ui/events/UIMail.h"
#include "ui/events/UIMailDetail.h"
#include "ui/shell/UICommAdTip.h"

namespace Ostrand::UI
{
namespace
{

using namespace Testing;
using Game::CMailData;
using Platform::BigInteger;

constexpr int GemId = 2;
constexpr int IdleGoldId = 30;
constexpr int RemoveAdOffer = 1030;

// Both ways of hiding count: a node switched off, by itself or through a parent, and a node left
// active with its x scale at zero. A null component reads as not shown.
bool Shown(const Platform::Component* c)
{
    return c != nullptr && c->GetGameObject().ActiveInHierarchy() && c->GetTransform().LocalScale().x > 0;
}

class MailTest : public WindowTest
{
protected:
    void SetUp() override
    {
        // The base fixture comes first because it supplies the record that the next lines fill.
        // ShopData and ShopTimes are emplaced in turn, since each must hold a value before it is
        // dereferenced.
        WindowTest::SetUp();
        Record().ShopData.emplace();
        Record().ShopData->ShopTimes.emplace();
        (*Record().ShopData->ShopTimes)[RemoveAdOffer] = 1;
    }
    // Builds one mail with a single gem reward. The counter gives each mail its own Id and a later
    // Time: the first of a test is "m1" at now - 99, the second "m2" at now - 98. A mail that has
    // not started opens in an hour; both kinds end a day from now.
    CMailData Mail(int statue, bool ad, bool text, bool started, int gems = 7)
    {
        const int now = int(Game::TimeHelper::GetTimeStamp());
        CMailData m;
        m.Id = "m" + std::to_string(++m_Next);
        m.Statue = statue;
        m.Time = now - 100 + m_Next;
        m.StartTime = started ? now - 60 : now + 3600;
        m.EndTime = now + 86400;
        m.Title = "title " + *m.Id;
        // Without text, Content stays unset instead of becoming an empty string.
        if (text)
        {
            m.Content = "text";
        }
        m.Rewards.emplace();
        m.Rewards->push_back({GemId, BigInteger(gems)});
        m.RecType = ad ? 1 : 0;
        m.MailType = 1;
        return m;
    }
    // Replaces the record's whole mail list. ShowMailDatas is emptied too, so that entries shown
    // for an earlier list do not carry over. Call it before OpenMail.
    void SetMails(std::vector<CMailData> mails)
    {
        Record().MailDatas.emplace();
        Record().MailDatas->Mails.emplace();
        Record().MailDatas->ClientMail = std::move(mails);
        m_Data->ShowMailDatas.clear();
    }
    // Waits until the window is no longer busy, then two frames more before cells are read. The
    // null test guards the lambda, and a failed opening still returns, so callers check the
    // pointer themselves.
    UIMail* OpenMail()
    {
        UIMail* window = Open<UIMail>();
        EXPECT_TRUE(window != nullptr && FramesUntil([window] { return !window->IsBusy(); }));
        Frames(2);
        return window;
    }
    // Fills the cell's component holder from the row at idx. It gives false when the list has no
    // cell object there or when BindHolder returns a non-empty result.
    bool Cell(UIMail& window, int idx, MailCellComps& cell)
    {
        Platform::Transform* t = window.Comps.mLVSRectMails->CellOf(idx);
        return t != nullptr && Platform::BindHolder(cell, t->GetGameObject(), "MailCellComps").empty();
    }
    void Press(const Platform::Component& control)
    {
        Tap(control.GetGameObject());
        Frames(3);
    }
    // Takes the ad path by tapping the tip's get button and then waiting for the tip to go. A
    // failed ASSERT leaves this helper alone; the calling test runs on.
    void AnswerAd()
    {
        ASSERT_TRUE(FramesUntil([this] { return Stack().HasWindow<UICommAdTip>(); }, 20));
        Tap(Stack().GetWindow<UICommAdTip>()->Comps.mBtnGet->GetGameObject());
        Frames(5);
        FramesUntil([this] { return !Stack().HasWindow<UICommAdTip>(); }, 60);
    }
    BigInteger Gems() { return m_Data->GetPropsNum(GemId); }

    int m_Next = 0;
};

TEST_F(MailTest, CellsByStateKindTextAndWindow)
{
    // Four bits make the sixteen cases: 1 claimed, 2 ad, 4 text, 8 not started. Mask 10 is 8 + 2,
    // a new ad mail without text that has not started, so it must pay 0.
    for (int mask = 0; mask < 16; ++mask)
    {
        const int statue = (mask & 1) ? 2 : 0;
        const bool ad = mask & 2;
        const bool text = mask & 4;
        const bool started = !(mask & 8);
        SCOPED_TRACE(std::string(statue == 2 ? "claimed" : "new") + (ad ? " ad" : " plain") + (text ? " text" : "") +
                     (started ? "" : " not started"));
        // The window of the previous case is closed so that the next one opens on the new record.
        Stack().CloseWindow<UIMail>();
        Frames(2);
        SetMails({Mail(statue, ad, text, started)});
        UIMail* window = OpenMail();
        ASSERT_NE(window, nullptr);
        ASSERT_EQ(window->Mails().size(), 1u);
        EXPECT_FALSE(Shown(window->Comps.mTransEmpty));
        MailCellComps cell;
        ASSERT_TRUE(Cell(*window, 0, cell));
        EXPECT_EQ(Shown(cell.mTmpstatue), statue == 0);
        EXPECT_EQ(Shown(cell.mTransAdBg), ad);
        EXPECT_EQ(Shown(cell.mTransAdIcon), statue == 0 && ad);
        EXPECT_EQ(Shown(cell.mTransNomalIcon), statue == 0 && !ad);
        EXPECT_EQ(Shown(cell.mTransMailOff), statue == 2);
        // The ad button comes on top of the other two: an ad mail with text shows both ad and
        // read.
        EXPECT_EQ(Shown(cell.mBtnad), ad);
        EXPECT_EQ(Shown(cell.mBtnread), text);
        EXPECT_EQ(Shown(cell.mBtnreceive), !text);
        const std::string time = cell.mTmptime->GetText();
        EXPECT_EQ(time.find(UIMail::StartText) != std::string::npos, !started);
        EXPECT_TRUE(Shown(cell.mTransReward0));
        EXPECT_FALSE(Shown(cell.mTransReward1)) << "one reward, one slot";
        EXPECT_EQ(cell.mTransReward0->GetTransform().GetChild(2).GetGameObject().ActiveSelf(), statue == 2);

        // The expected outcome in one place: neither a claimed mail nor one before its start may
        // pay, whichever button is used.
        const bool claimable = statue < 2 && started;
        const BigInteger before = Gems();
        // Ad is tested before text, so an ad mail with text is claimed through the ad button.
        if (ad)
        {
            EXPECT_EQ(cell.mBtnad->Interactable(), statue != 2);
            Press(*cell.mBtnad);
            // The tip is expected for an unclaimed mail even before its start; the refusal shows
            // later, in the gem count.
            if (statue != 2)
            {
                AnswerAd();
            }
        }
        else if (!text)
        {
            EXPECT_EQ(cell.mBtnreceive->Interactable(), statue != 2);
            Press(*cell.mBtnreceive);
        }
        else
        {
            Press(*cell.mBtnread);
            ASSERT_TRUE(FramesUntil([this] { return Stack().HasWindow<UIMailDetail>(); }, 20));
            UIMailDetail* detail = Stack().GetWindow<UIMailDetail>();
            Frames(20);
            EXPECT_EQ(detail->Comps.mTmpcontent->GetText(), "text");
            // The detail hides its claim button by state alone, so a mail that has not started
            // still offers it. Pressing it closes the detail whether or not anything is paid.
            EXPECT_EQ(Shown(detail->Comps.mBtnreceive), statue != 2);
            EXPECT_TRUE(detail->Comps.mTransRewardsList[0]->GetGameObject().ActiveSelf());
            EXPECT_FALSE(detail->Comps.mTransRewardsList[1]->GetGameObject().ActiveSelf());
            if (statue != 2)
            {
                Press(*detail->Comps.mBtnreceive);
                EXPECT_FALSE(Stack().HasWindow<UIMailDetail>());
            }
            Stack().CloseWindow<UIMailDetail>();
            Frames(3);
            FramesUntil([window] { return !window->IsBusy(); });
        }
        EXPECT_EQ(Gems() - before, claimable ? BigInteger(7) : BigInteger(0));
        // The state moves to 2 together with the payment; a refused claim leaves it as it was.
        EXPECT_EQ(Record().MailDatas->ClientMail->front().Statue, claimable ? 2 : statue);
    }
}

TEST_F(MailTest, ClaimAllLeavesAdMailsAndDeleteDropsTheClaimed)
{
    // The gem amounts are powers of ten, so a sum tells which mails paid: 11 can only be 1 + 10,
    // without the ad mail's 100 or the future mail's 1000.
    std::vector<CMailData> mails = {Mail(0, false, false, true, 1), Mail(0, false, true, true, 10),
                                    Mail(0, true, false, true, 100), Mail(0, false, false, false, 1000)};
    mails[0].Rewards->push_back({IdleGoldId, BigInteger(2)});
    SetMails(mails);
    UIMail* window = OpenMail();
    ASSERT_NE(window, nullptr);
    // Ad mails first.
    EXPECT_EQ(window->Mails().front()->RecType, 1);
    // The two-reward mail: the idle gold slot counts hours.
    for (int i = 0; i < 4; ++i)
    {
        MailCellComps cell;
        // Just one mail has two rewards, so a visible second slot finds it wherever the sorting
        // put it.
        if (Cell(*window, i, cell) && Shown(cell.mTransReward1))
        {
            const Platform::Text* num =
                cell.mTransReward1->GetTransform().GetChild(1).GetGameObject().GetComponent<Platform::Text>();
            EXPECT_EQ(num->GetText(), "2" + Game::TimeHelper::GetLanguageHours());
        }
    }
    const BigInteger before = Gems();
    Press(*window->Comps.mBtnGet);
    FramesUntil([window] { return !window->IsBusy(); });
    EXPECT_EQ(Gems() - before, BigInteger(11)) << "the plain and the text mail; the ad mail and the future one wait";
    Press(*window->Comps.mBtnGet);
    FramesUntil([window] { return !window->IsBusy(); });
    EXPECT_EQ(Gems() - before, BigInteger(11)) << "nothing twice";
    Press(*window->Comps.mBtnDelRead);
    FramesUntil([window] { return !window->IsBusy(); });
    std::vector<int> left;
    for (const CMailData* m : window->Mails())
    {
        // The first reward's amount serves as the mail's identity here. Sorting afterwards keeps
        // the check independent of the display order.
        left.push_back(int(m->Rewards->front().Value.ToInt64()));
    }
    std::sort(left.begin(), left.end());
    EXPECT_EQ(left, (std::vector<int>{100, 1000}));
}

TEST_F(MailTest, AnEmptyListShowsTheEmptyMark)
{
    // The list exists but has no entries. Claim-all on it must leave the empty mark in place.
    SetMails({});
    UIMail* window = OpenMail();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->Mails().empty());
    EXPECT_TRUE(Shown(window->Comps.mTransEmpty));
    EXPECT_TRUE(window->Comps.mLVSRectMails->Cells().empty());
    Press(*window->Comps.mBtnGet);
    EXPECT_TRUE(Shown(window->Comps.mTransEmpty));
}

}  // namespace
}  // namespace Ostrand::UI
