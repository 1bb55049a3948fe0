// The pass window over a fixture record: crystals become levels and at most one extra chest a run,
// crystals counted twice buy nothing, the purchase pays the level-1 paid reward once (also while the
// window is hidden), the lanes' slots by lock, claim and pass, the quest order and claim, the
// season's end, and the purchase page and the leader preview.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ShopTestSupport.h"
#include "config/global/CfgCommon.h"
#include "config/purchase/CfgPassCard.h"
#include "config/purchase/CfgPassCardQuest.h"
#include "config/purchase/CfgShopItem.h"
#include "core/events/PropsEvents.h"
#include "core/events/ShopEvents.h"
#include "core/util/TimeHelper.h"
#include "liveops/GoodsMgr.h"
#include "platform/ui/Binding.h"
#include "platform/ui/WindowStack.h"
#include "ui/hero/UILeaderNewObtain.h"
#include "ui/shell/TaskTitles.h"
#include "ui/shop/UIPassCard.h"
#include "ui/shop/UIPassCardDetail.h"
#include "ui/shop/UIPassCardLeaderInfo.h"
#include "ui/shop/UIPassCardPreview.h"

namespace Ostrand::UI
{
namespace
{

using namespace Testing;
using Cfg::PropsType;
using Cfg::Purchase::CfgPassCard;
using Cfg::Purchase::TbPassCard;
using Platform::BigInteger;

// The window stack is asked for windows by full name, so these strings must match the registered
// names exactly, or HasWindow reports false for a window that is open.
constexpr const char* LeaderObtain = "Ostrand.UI.UILeaderNewObtain";
constexpr const char* Preview = "Ostrand.UI.UIPassCardPreview";
constexpr const char* Detail = "Ostrand.UI.UIPassCardDetail";
constexpr const char* BoxTip = "Ostrand.UI.UIBoxResTip";

// Shared set-up and helpers for the pass tests. A test usually writes the record through Pass()
// and Hold(), opens the window, then reads back the record, the widgets and the logged m_Infos
// lines. Crystals in flight do not land by themselves here: the tests send the arrival event by
// hand.
class PassCardTest : public ShopDrawTest
{
protected:
    void SetUp() override
    {
        // The base goes first because the next lines already use m_Engine and, through Pass(),
        // m_Data.
        ShopDrawTest::SetUp();
        m_Goods = m_Engine->Singletons().CreateSingleton<Game::GoodsMgr>();
        // The season ends 30 days ahead (30 * 86400 = 2,592,000 s), far beyond the few seconds a
        // test runs, so expiry cannot close the window. The season-end test overwrites this value.
        Pass().EndTime = Now() + 30 * 86400;
        // Records the amount of each flight as it starts, so a test can tell crystals sent flying
        // from crystals already landed.
        m_Listeners.Add<Game::FloatItemEvent>([this](Game::FloatItemEvent& m)
                                              { m_Flights.push_back(m.DropNum); });
    }

    static int Now() { return int(Game::TimeHelper::GetTimeStamp()); }
    Game::PassCardData& Pass() { return m_Data->InitPassCardData(); }
    // The level must exist in the table, since the result of the lookup is dereferenced directly.
    static const CfgPassCard& Row(int level) { return *TbPassCard::Instance()->GetOrDefault(level); }
    // Takes the last row as the highest level, which relies on the table being ordered by level.
    static int Top() { return TbPassCard::Instance()->DataList().back()->Level; }
    // On the last row Exp is not the price of a next level but that of one extra chest.
    static int ChestPrice() { return TbPassCard::Instance()->DataList().back()->Exp; }
    // The common table is shared and const; the cast lets a case edit it in place. An edit stays
    // until it is overwritten, so a loop over cases has to set its fields anew in every round.
    static Cfg::Global::CfgCommon& Common()
    {
        return const_cast<Cfg::Global::CfgCommon&>(Cfg::Global::TbCommon::Instance()->Data());
    }
    // The crystals that buy levels from..to - 1.
    static int Price(int from, int to)
    {
        // The upper level is excluded: Price(1, 3) is Row(1).Exp + Row(2).Exp, what it takes to go
        // from level 1 to level 3. Equal bounds give 0.
        int sum = 0;
        for (int lv = from; lv < to; ++lv)
            sum += Row(lv).Exp;
        return sum;
    }
    // Counts the level-up lines in m_Infos. One is expected per level gained, so a jump of two
    // levels must leave two lines, not one.
    int Upgrades() const
    {
        int n = 0;
        for (const std::string& line : m_Infos)
            n += line == "升级" ? 1 : 0;
        return n;
    }
    // Matches whole lines, not parts of them, so a similar longer message is not counted.
    int Infos(const std::string& text) const
    {
        int n = 0;
        for (const std::string& line : m_Infos)
            n += line == text ? 1 : 0;
        return n;
    }

    UIPassCard* OpenPass()
    {
        UIPassCard* window = Open<UIPassCard>();
        // The purchase of levels runs as part of opening; the tests read its results after this
        // half second.
        Seconds(0.5);
        return window;
    }
    void ClosePass()
    {
        Stack().CloseWindow("Ostrand.UI.UIPassCard");
        Frames(2);
    }
    // Binds the visible cell of a level to a fresh holder; index 0 is level 1. A row out of view
    // has no cell: the check fails and an unbound holder comes back, whose members must not be
    // used. EXPECT is used since a gtest ASSERT cannot return from a function that yields a value.
    ItemPassCardCellComps LevelRow(UIPassCard& window, int index)
    {
        ItemPassCardCellComps cell;
        Platform::Transform* row = window.Comps.mLVMSRectPassCardScroll->CellOf(index);
        EXPECT_NE(row, nullptr) << "level row " << index << " not in view";
        if (row != nullptr)
        {
            // BindHolder reports problems as text, so an empty string means that the widgets were
            // found.
            EXPECT_EQ(Platform::BindHolder(cell, row->GetGameObject(), "row"), "");
        }
        return cell;
    }
    // The same binding for the quest list. The index is the place in the sorted list, not the
    // quest id.
    ItemPassCardDayQuestComps QuestRow(UIPassCard& window, int index)
    {
        ItemPassCardDayQuestComps cell;
        Platform::Transform* row = window.Comps.mLVSRectQuestScroll->CellOf(index);
        EXPECT_NE(row, nullptr) << "quest row " << index << " not in view";
        if (row != nullptr)
        {
            EXPECT_EQ(Platform::BindHolder(cell, row->GetGameObject(), "row"), "");
        }
        return cell;
    }
    // Books the purchase directly with GoodsMgr, without going through a store dialog, then gives
    // the open windows two frames to react.
    void Buy(const Cfg::Purchase::CfgShopItem& offer)
    {
        m_Goods->RecordItem(offer, false);
        Frames(2);
    }
    // Does nothing when the window is absent, so callers can use it for popups that may or may not
    // have appeared.
    void CloseIfOpen(const char* name)
    {
        if (Stack().HasWindow(name))
        {
            Stack().CloseWindow(name);
            Frames(2);
        }
    }

    Game::GoodsMgr* m_Goods = nullptr;
    // Amounts of the started flights in order. Tests clear it just before the action they measure.
    std::vector<BigInteger> m_Flights;
};

TEST_F(PassCardTest, CrystalsBuyLevelsThenOneChestARun)
{
    // The cases start at top - 2 and read Row(3) as a level still to be bought, so the table needs
    // more than three rows.
    ASSERT_GT(Top(), 3);
    // With the maximum below the last row, that row is the extra chest and the label stops at top
    // - 1. The cases below depend on this.
    ASSERT_LT(Common().PassCardMaxLv, Top()) << "the default pass ends with its extra-chest row";
    const int chest = ChestPrice();
    const int top = Top();
    struct Case
    {
        // The "After" fields are what the record must hold once the window is open; upgrades
        // counts levels gained and leaves chests out.
        const char* name;
        int lv, chests, cap, crystals;
        bool noChestRow;
        int lvAfter, chestsAfter, heldAfter, upgrades;
        std::string lvText, barText;
    };
    // Third case traced: from top - 2 the crystals pay two levels, leaving 2 * chest + 5. One
    // chest is bought and chest + 5 stays, although that would pay for another. The fourth case
    // starts with 3 chests of 3, so nothing is spent and the cap message appears.
    const Case cases[] = {
        {"too few", 1, 0, 10, Row(1).Exp - 1, false, 1, 0, Row(1).Exp - 1, 0, "1",
         std::to_string(Row(1).Exp - 1) + "/" + std::to_string(Row(1).Exp)},
        {"several levels, each its own spend", 1, 0, 10, Price(1, 3) + 7, false, 3, 0, 7, 2, "3",
         "7/" + std::to_string(Row(3).Exp)},
        {"to the top and one of two chests", top - 2, 0, 10, Price(top - 2, top) + 2 * chest + 5, false, top, 1,
         chest + 5, 2, std::to_string(top - 1), ""},
        {"chest cap reached", top, 3, 3, 2 * chest, false, top, 3, 2 * chest, 0, std::to_string(top - 1), ""},
        {"no chest row: the top shows itself", top - 1, 0, 10, Row(top - 1).Exp + chest, true, top, 0, chest, 1,
         std::to_string(top), ""},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        Common().PassCardMaxLvChestNum = c.cap;
        // A maximum equal to top removes the chest row: the last level then shows its own number,
        // and leftover crystals buy no chest.
        Common().PassCardMaxLv = c.noChestRow ? top : top - 1;
        Pass().Lv = c.lv;
        Pass().LvChestNum = c.chests;
        // Has to be set before the window opens, as the opening is what spends the crystals.
        Hold(PropsType::DragonCrystal, c.crystals);
        m_Infos.clear();
        UIPassCard* window = OpenPass();
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(Pass().Lv, c.lvAfter);
        EXPECT_EQ(Pass().LvChestNum, c.chestsAfter);
        EXPECT_EQ(Held(PropsType::DragonCrystal), BigInteger(c.heldAfter));
        // The window keeps its own crystal count beside the record. The two must agree after
        // spending, or the next landing would start from a wrong amount.
        EXPECT_EQ(window->OrgDragonCrystal(), c.heldAfter);
        // In the chest case this is 2, for the two levels; the chest adds no level-up line.
        EXPECT_EQ(Upgrades(), c.upgrades);
        EXPECT_EQ(window->Comps.mTmpPassCardLv->GetText(), c.lvText);
        EXPECT_EQ(window->Comps.mTmptaskProgress->GetText(), c.barText);
        // Expected in the cap case alone: the others start with 0 chests of 10 and never meet the
        // cap.
        EXPECT_EQ(Infos("箱子累计上限了"), c.cap == c.chests && c.lv >= top ? 1 : 0);
        ClosePass();
        // Stack().CloseWindow keeps the instance; the next case's table change needs a new one.
        Stack().DiscardCachedWindows();
        Frames(1);
    }
}

TEST_F(PassCardTest, CrystalsCountedTwiceBuyNothing)
{
    Pass().Lv = 1;
    // The prices are exact, so each payment buys one level and leaves 0. Any crystal counted twice
    // would show up as a level or a remainder.
    const int exp1 = Row(1).Exp, exp2 = Row(2).Exp;
    // A flight that left before the open: the crystals are held and then land once more.
    Hold(PropsType::DragonCrystal, exp1);
    UIPassCard* window = OpenPass();
    ASSERT_NE(window, nullptr);
    // The opening has already spent exp1; the landing sent next refers to those same crystals.
    ASSERT_EQ(Pass().Lv, 2);
    // The event carries enough for a level, yet the record holds 0. What may be spent is bounded
    // by what is held, so the level stays at 2.
    Game::FloatItemArriveEvent::SendEventMessage(PropsType::DragonCrystal, 0, BigInteger(exp1));
    EXPECT_EQ(Pass().Lv, 2) << "a level for crystals spent already";
    EXPECT_EQ(window->OrgDragonCrystal(), 0);
    EXPECT_EQ(Held(PropsType::DragonCrystal), BigInteger(0));
    // Crystals gained while open count when they land, and only then.
    m_Data->HandlePropsDelta(PropsType::DragonCrystal, BigInteger(exp2), 0, false, Game::PropsDeltaType::None);
    // The delta has put exp2 into the record, but no flight has landed, so the window does not
    // spend it yet.
    EXPECT_EQ(Pass().Lv, 2);
    // The amount would be enough for level 3; the prop type alone makes the window ignore it.
    Game::FloatItemArriveEvent::SendEventMessage(PropsType::Gem, 0, BigInteger(exp2));
    EXPECT_EQ(Pass().Lv, 2) << "another prop's flight";
    // Now the landing matches crystals that are held: exp2 pays for level 2 to 3 and leaves 0.
    Game::FloatItemArriveEvent::SendEventMessage(PropsType::DragonCrystal, 0, BigInteger(exp2));
    EXPECT_EQ(Pass().Lv, 3);
    EXPECT_EQ(Held(PropsType::DragonCrystal), BigInteger(0));
}

TEST_F(PassCardTest, LaneSlotsByLockClaimAndPass)
{
    const CfgPassCard& first = Row(1);
    // The reward names a props row by DropsId, and that row's Index is the leader's own id. The
    // preview is checked against the Index, not the DropsId.
    const Cfg::Global::CfgProps& leader = *Cfg::Global::TbProps::Instance()->GetOrDefault(first.HighReward.DropsId);
    ASSERT_EQ(leader.Type, PropsType::Leader) << "the default pass pays a leader at level 1";
    // Level 2 puts level 1 within reach and level 3 above it, so both states are visible at once.
    Pass().Lv = 2;
    UIPassCard* window = OpenPass();
    ASSERT_NE(window, nullptr);
    // Reads the object's own switch and not its parents', so the state is seen even when a parent
    // is hidden.
    auto shown = [](Platform::Component* c) { return c->GetGameObject().ActiveSelf(); };
    struct Slot
    {
        // row is the zero-based list index, so row 2 is level 3. The four flags are the expected
        // states of the slot's overlays.
        const char* name;
        int row;
        bool paid;
        bool lock, grey, flare, box;
    };
    // The lock depends on the lane and the missing pass; the grey cover depends on the level.
    // Hence level 3 paid has both, while level 1 paid has the lock but still the flare, because
    // its level is reached.
    const Slot slots[] = {
        {"level 1 paid, no pass", 0, true, true, false, true, true},
        {"level 1 free", 0, false, false, false, true, false},
        {"level 3 paid, above the level", 2, true, true, true, false, false},
        {"level 3 free, above the level", 2, false, false, true, false, false},
    };
    for (const Slot& s : slots)
    {
        SCOPED_TRACE(s.name);
        ItemPassCardCellComps cell = LevelRow(*window, s.row);
        // The paid lane is the left slot of a row and the free lane the right one.
        ItemPassCardRewardComps& slot = s.paid ? cell.mItemPassCardRewardCompsItemLeft : cell.mItemPassCardRewardCompsItemRight;
        EXPECT_EQ(shown(slot.mTransLock), s.lock);
        EXPECT_EQ(shown(slot.mTransGratBg), s.grey);
        EXPECT_EQ(shown(slot.mTransflare), s.flare);
        EXPECT_EQ(shown(slot.mTransbox), s.box);
        EXPECT_FALSE(shown(slot.mTransRec));
        // With Lv 2 the progress piece is grey from index 2 on: row 0 is lit and row 2 is grey.
        EXPECT_EQ(shown(cell.mTransGrayPg), s.row >= Pass().Lv);
    }
    // The paid leader without the pass: its preview. A locked level: the tooltip. The free reward: paid once.
    ItemPassCardCellComps row0 = LevelRow(*window, 0);
    // The tap lands on a locked paid slot, so it must log the refusal and open the preview instead
    // of paying.
    Tap(row0.mItemPassCardRewardCompsItemLeft.mGameObject->GetGameObject());
    Frames(2);
    EXPECT_EQ(Infos("没有购买通行证"), 1);
    auto* preview = Stack().GetWindow<UIPassCardPreview>();
    ASSERT_NE(preview, nullptr);
    EXPECT_EQ(preview->LeaderId(), leader.Index);
    CloseIfOpen(Preview);
    ItemPassCardCellComps row2 = LevelRow(*window, 2);
    Tap(row2.mItemPassCardRewardCompsItemRight.mGameObject->GetGameObject());
    Frames(2);
    EXPECT_EQ(Infos("不能领取"), 1);
    EXPECT_TRUE(Stack().HasWindow(BoxTip));
    CloseIfOpen(BoxTip);
    // Read after the two refused taps, so the difference below comes from the free reward alone.
    const BigInteger before = m_Data->GetPropsNum(first.NoneReward.DropsId);
    // The row is bound again in each round, as a claim may have redrawn the cell. The second tap
    // must add nothing, and a tooltip it may open is closed again.
    for (int i = 0; i < 2; ++i)
    {
        row0 = LevelRow(*window, 0);
        Tap(row0.mItemPassCardRewardCompsItemRight.mGameObject->GetGameObject());
        Frames(2);
        CloseIfOpen(BoxTip);
    }
    EXPECT_EQ(m_Data->GetPropsNum(first.NoneReward.DropsId) - before, first.NoneReward.Num) << "paid once";
    row0 = LevelRow(*window, 0);
    EXPECT_TRUE(shown(row0.mItemPassCardRewardCompsItemRight.mTransRec));
    EXPECT_FALSE(shown(row0.mItemPassCardRewardCompsItemRight.mTransflare));
}

TEST_F(PassCardTest, BuyingThePassPaysTheLevelOneRewardOnceEvenWhileHidden)
{
    const Cfg::Purchase::CfgShopItem* high = UIPassCard::HighOffer();
    const Cfg::Purchase::CfgShopItem* plus = UIPassCard::PlusOffer();
    ASSERT_NE(high, nullptr);
    ASSERT_NE(plus, nullptr);
    const CfgPassCard& first = Row(1);
    // The leader is counted by type and Index further down, the form in which the record stores
    // what this reward pays.
    const Cfg::Global::CfgProps& leader = *Cfg::Global::TbProps::Instance()->GetOrDefault(first.HighReward.DropsId);
    UIPassCard* window = OpenPass();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->Comps.mBtnIap->GetGameObject().ActiveSelf());
    EXPECT_TRUE(window->Comps.mTranstabIapLockIcon->GetGameObject().ActiveSelf());
    EXPECT_EQ(window->Comps.mTmpIapHPrice->GetText(), high->GetSdkPrice());
    Tap(window->Comps.mBtnIap->GetGameObject());
    Frames(2);
    ASSERT_TRUE(Stack().HasWindow(Detail));
    // The pass window has to be hidden here, or the purchase would not test the path where the
    // reward is paid while nothing is drawn.
    EXPECT_FALSE(window->Visible()) << "the purchase page covers the pass";
    // Taken before the first purchase and used for both checks, so a second payment by the Plus
    // pass would show as 2.
    const BigInteger leadersBefore = m_Data->GetPropsNum(PropsType::Leader, leader.Index);
    Buy(*high);
    EXPECT_FALSE(Stack().HasWindow(Detail)) << "the page closes once the pass is bought";
    EXPECT_EQ(m_Data->GetPropsNum(PropsType::Leader, leader.Index) - leadersBefore, BigInteger(1));
    // IapReward is optional; it must hold a value before the next line reads through it.
    ASSERT_TRUE(Pass().IapReward.has_value());
    // Exactly one entry is marked received: level 1. Other paid levels must not be claimed by the
    // purchase.
    EXPECT_EQ(std::count(Pass().IapReward->begin(), Pass().IapReward->end(), 1), 1);
    EXPECT_FALSE(window->Comps.mBtnIap->GetGameObject().ActiveSelf());
    EXPECT_FALSE(window->Comps.mTranstabIapLockIcon->GetGameObject().ActiveSelf());
    // The leader id waits in the window until the reward popup reports that it closed; -1 means
    // that nobody waits.
    EXPECT_EQ(window->WaitCommGetCloseShowLeadId(), leader.Index);
    // The Plus pass bought as well: no second level-1 reward.
    Buy(*plus);
    EXPECT_EQ(m_Data->GetPropsNum(PropsType::Leader, leader.Index) - leadersBefore, BigInteger(1));
    // The leader shows again 1.3 s after the reward popup closes.
    CloseIfOpen(LeaderObtain);
    // The closing is announced by hand, so the test does not depend on the popup really being on
    // the stack. The leader window was closed first, so a later find can only be the delayed one.
    Platform::EventBus::Current().Send(Platform::UIWindowClosed{"Ostrand.UI.UICommGet"});
    EXPECT_EQ(window->WaitCommGetCloseShowLeadId(), -1);
    // Brackets the 1.3 s delay: at 1.0 s nothing may show, at 1.0 + 0.5 = 1.5 s the leader must be
    // there.
    Seconds(1.0);
    EXPECT_FALSE(Stack().HasWindow(LeaderObtain));
    Seconds(0.5);
    auto* obtained = Stack().GetWindow<UILeaderNewObtain>();
    ASSERT_NE(obtained, nullptr);
    const int* shownId = obtained->UserDatas().GetIf<int>(0);
    ASSERT_NE(shownId, nullptr);
    EXPECT_EQ(*shownId, leader.Index);
}

TEST_F(PassCardTest, QuestsSortClaimAndFlyIntoLevels)
{
    auto* quests = Cfg::Purchase::TbPassCardQuest::Instance();
    // Returns a reference without a null test; the loop that follows proves that the ids used here
    // exist.
    auto quest = [&](int id) -> const Cfg::Purchase::CfgPassCardQuest& { return *quests->GetOrDefault(id); };
    // 1 Day Enemy, 6 Week Enemy, 3 Day idle, 4 Day blessings, 8 Week paid logins.
    for (int id : {1, 3, 4, 6, 8})
        ASSERT_NE(quests->GetOrDefault(id), nullptr);
    ASSERT_EQ(quest(6).TaskLimitType, Cfg::TaskLimitType::Week);
    // A receive type other than None is what makes quest 8 need the pass.
    ASSERT_NE(quest(8).ReceiveType, Cfg::PassCardType::None);
    Game::PassCardData& pass = Pass();
    pass.Lv = 1;
    // Both maps are emptied so that the list holds exactly the five quests set below.
    pass.Quest->clear();
    pass.Assignments->clear();
    const int now = Now();
    struct Q
    {
        // expiry is an absolute time in seconds, and received is 0 or 1.
        int id, progress, received, expiry;
    };
    // Quest 3 is unfinished and quest 4 already received; 1, 6 and 8 are complete and unclaimed.
    // Quest 6 expired 50 s ago, which serves the check that its time label stops at one second.
    const Q held[] = {{3, 0, 0, now + 3600}, {4, quest(4).NumRequire, 1, now + 3600},
                      {1, quest(1).NumRequire, 0, now + 3600}, {6, quest(6).NumRequire, 0, now - 50},
                      {8, quest(8).NumRequire, 0, now + 7200}};
    // The two maps share the quest id as key: Quest holds expiry and claim state, Assignments the
    // progress. Writing one without the other would leave half a quest.
    for (const Q& q : held)
    {
        (*pass.Quest)[q.id] = {q.expiry, q.received};
        (*pass.Assignments)[q.id] = q.progress;
    }
    UIPassCard* window = OpenPass();
    ASSERT_NE(window, nullptr);
    Tap(window->Comps.mItemPassCardTabCompsQuest.mGameObject->GetGameObject());
    Frames(2);
    ASSERT_TRUE(window->IsQuestTabShown());
    // Claimable (weekly first), unfinished, received.
    const std::vector<int>& order = window->QuestAdapter().ListData();
    ASSERT_EQ(order.size(), 5u);
    // Quests 6 and 8 are both weekly and claimable, and the order between them is left open. The
    // taps below therefore look up their places instead of assuming them.
    EXPECT_TRUE(order[0] == 6 || order[0] == 8);
    EXPECT_TRUE(order[1] == 6 || order[1] == 8);
    EXPECT_EQ(order[2], 1);
    EXPECT_EQ(order[3], 3);
    EXPECT_EQ(order[4], 4);
    // Covers the four unreceived quests; the received one in the fifth place is left out.
    for (int i = 0; i < 4; ++i)
    {
        ItemPassCardDayQuestComps row = QuestRow(*window, i);
        const int id = order[std::size_t(i)];
        const auto& cfg = quest(id);
        SCOPED_TRACE(id);
        const int progress = (*pass.Assignments)[id];
        // Progress is capped at the need for the title, so an overfull quest would read 10/10 and
        // not 12/10.
        EXPECT_EQ(row.mTmptitle->GetText(),
                  TaskTitle(TaskTitleRow::Of(cfg), std::min(progress, cfg.NumRequire), DungeonTitleArg::Empty));
        EXPECT_EQ(row.mTmpType->GetText(),
                  Game::L10nHelper::GetLanguage(cfg.TaskLimitType == Cfg::TaskLimitType::Week ? 821102 : 821101));
        EXPECT_EQ(row.mTransIapLock->GetGameObject().ActiveSelf(), id == 8);
        // A complete quest shows no count. The one incomplete quest here has progress 0, which is
        // why the text can start with a fixed "0/".
        EXPECT_EQ(row.mTmpProgress->GetText(),
                  progress >= cfg.NumRequire ? "" : "0/" + std::to_string(cfg.NumRequire));
        // The time left would be -50 s; the label is held at 1 s.
        if (id == 6)
        {
            EXPECT_EQ(row.mTmpTime->GetText(), Game::TimeHelper::Seconds2MaxUnit2(1)) << "never below 1 s";
        }
    }
    // The paid quest without the pass refuses; the weekly quest pays crystals that fly in as levels.
    const int paidAt = order[0] == 8 ? 0 : 1;
    Tap(QuestRow(*window, paidAt).mGameObject->GetGameObject());
    Frames(2);
    EXPECT_EQ(Infos("不能领取，没买通行证"), 1);
    // The refusal must leave the claim state untouched, so that the quest can still be claimed
    // once the pass is bought.
    EXPECT_EQ((*pass.Quest)[8].Value, 0);
    // The two weekly quests occupy places 0 and 1, so the other place is 1 minus the first.
    const int weekAt = 1 - paidAt;
    m_Flights.clear();
    Tap(QuestRow(*window, weekAt).mGameObject->GetGameObject());
    Frames(2);
    EXPECT_EQ((*pass.Quest)[6].Value, 1);
    const BigInteger reward = quest(6).Reward.Num;
    // The record is credited at the claim, while the level follows at the landing. A crash or
    // close in between thus loses no crystals.
    EXPECT_EQ(Held(PropsType::DragonCrystal), reward) << "held at once";
    ASSERT_EQ(m_Flights.size(), 1u);
    EXPECT_EQ(m_Flights[0], reward);
    EXPECT_EQ(pass.Lv, 1) << "levels rise when the crystals land";
    // Quest 6 moves from the claimable group to the received one and stands before 4 there, since
    // weekly goes before daily.
    EXPECT_EQ(window->QuestAdapter().ListData(), (std::vector<int>{8, 1, 3, 6, 4}))
        << "received quests sort last, weekly first among them";
    Game::FloatItemArriveEvent::SendEventMessage(PropsType::DragonCrystal, 0, reward);
    // Replays the spending: while the held crystals cover the current row's price, pay it and go
    // up one. With prices 10 and 20 and a reward of 35 this gives level 3 and 5 left.
    int expected = 1, left = reward.ToInt32();
    while (expected < Top() && left >= Row(expected).Exp)
        left -= Row(expected++).Exp;
    EXPECT_EQ(pass.Lv, expected);
    // A second tap on the claimed quest pays nothing.
    Tap(QuestRow(*window, 3).mGameObject->GetGameObject());
    Frames(2);
    // The remainder from the replay must be unchanged; a second payment would raise it by the
    // whole reward.
    EXPECT_EQ(Held(PropsType::DragonCrystal), BigInteger(left));
}

TEST_F(PassCardTest, TheSeasonsEndClosesTheWindowWithinASecond)
{
    // Overrides the 30 days of the fixture; it must happen before the window opens and reads the
    // end time.
    Pass().EndTime = Now() + 2;
    // Opened directly, without the half second of OpenPass, so the label is read while the season
    // still runs.
    UIPassCard* window = Open<UIPassCard>();
    ASSERT_NE(window, nullptr);
    EXPECT_NE(window->Comps.mTmpQuestTime->GetText().find(Game::L10nHelper::GetLanguage(821001)), std::string::npos);
    // The 2 s that are left, up to one more for the next tick, and a small margin.
    Seconds(3.1);
    EXPECT_FALSE(Stack().HasWindow("Ostrand.UI.UIPassCard"));
}

TEST_F(PassCardTest, TheExtraChestOpensOncePerChestBought)
{
    const int top = Top();
    // The record is put straight into its end state: top level, one chest bought and none opened.
    Pass().Lv = top;
    Pass().LvChestNum = 1;
    Pass().LvChestConsumeNum = 0;
    UIPassCard* window = OpenPass();
    ASSERT_NE(window, nullptr);
    // The list has cells just for the rows in view, so the last one must be scrolled in before
    // CellOf can find it.
    window->Comps.mLVMSRectPassCardScroll->ScrollToCell(top - 1, 0);
    Frames(2);
    // The chest row is a single widget of the window, not a copy of the level cell. The check
    // below makes sure that the list places this widget at the last index.
    ItemPassCardExtraRewardComps& row = window->Comps.mItemPassCardExtraRewardCompsItemPassCardExtraReward;
    ASSERT_EQ(window->Comps.mLVMSRectPassCardScroll->CellOf(top - 1), row.mGameObject);
    EXPECT_EQ(row.mTmpChestNum->GetText(), "(0/1)");
    EXPECT_EQ(row.mTmptaskProgress->GetText(), "0/" + std::to_string(ChestPrice()));
    // Two taps against one bought chest: the first opens it, the second must not raise the
    // consumed count. Whichever popup appears is closed, so it cannot cover the button.
    for (int i = 0; i < 2; ++i)
    {
        Tap(row.mBtnChest->GetGameObject());
        Frames(2);
        for (const char* popup : {"Ostrand.UI.UICommGet", "Ostrand.UI.UIPropChest", BoxTip})
            CloseIfOpen(popup);
    }
    // The consumed count never passes LvChestNum, so the label ends at "(1/1)".
    EXPECT_EQ(Pass().LvChestConsumeNum, 1);
    EXPECT_EQ(row.mTmpChestNum->GetText(), "(1/1)");
    // A pass reward badge never waits on the chest row's lanes.
    EXPECT_FALSE(m_Data->RecPassCardReward(top, false));
}

TEST_F(PassCardTest, PurchasePageAndPreviewShowTheOffers)
{
    const Cfg::Purchase::CfgShopItem* high = UIPassCard::HighOffer();
    const Cfg::Purchase::CfgShopItem* plus = UIPassCard::PlusOffer();
    ASSERT_NE(high, nullptr);
    ASSERT_NE(plus, nullptr);
    // Set in the shared table before the page opens, so one offer has a discount and the other
    // none, and both badge states can be checked.
    const_cast<Cfg::Purchase::CfgShopItem*>(plus)->DiscountValue = 20;
    UIPassCardDetail* detail = Open<UIPassCardDetail>();
    ASSERT_NE(detail, nullptr);
    auto shown = [](Platform::Component* c) { return c->GetGameObject().ActiveSelf(); };
    for (std::size_t k = 0; k < high->PriceDes.size(); ++k)
        EXPECT_EQ(detail->Comps.mItemPassCardRuleCompshighList[k].mTmptxt->GetText(),
                  Game::L10nHelper::GetLanguage(high->PriceDes[k]));
    // The slots cover one item fewer than the offer has: with four items, slots 0 to 2 show and
    // the rest are hidden.
    for (std::size_t k = 0; k < detail->Comps.mItemPassCardPropCompspluspropList.size(); ++k)
        EXPECT_EQ(shown(detail->Comps.mItemPassCardPropCompspluspropList[k].mGameObject), k + 1 < plus->ShopItems.size())
            << "slot " << k;
    EXPECT_FALSE(shown(detail->Comps.mTransvauleH)) << "no discount";
    EXPECT_TRUE(shown(detail->Comps.mTransvauleP));
    EXPECT_EQ(detail->Comps.mTmpDisCountP->GetText(), "20% off");
    EXPECT_EQ(detail->Comps.mTmpIapPriceH->GetText(), high->GetSdkPrice());
    EXPECT_EQ(detail->Comps.mTmpTip2->GetText(), "Buy Premium Pass for more rewards");
    Stack().CloseWindow(Detail);
    Frames(2);

    const Cfg::Global::CfgProps& leader =
        *Cfg::Global::TbProps::Instance()->GetOrDefault(Row(1).HighReward.DropsId);
    // The preview learns which leader to show from its first user data value, here the leader's
    // Index.
    UIPassCardPreview* preview = Open<UIPassCardPreview>(Platform::UserData{leader.Index});
    ASSERT_NE(preview, nullptr);
    EXPECT_EQ(preview->Comps.mTmpName->GetText(), "Owen the Storm Knight");
    EXPECT_TRUE(shown(preview->Comps.mBtnHight));
    Tap(preview->Comps.mBtnInfo->GetGameObject());
    Frames(2);
    auto* info = Stack().GetWindow<UIPassCardLeaderInfo>();
    ASSERT_NE(info, nullptr);
    // The info window has to receive the same leader id that the preview was opened with.
    EXPECT_EQ(*info->UserDatas().GetIf<int>(0), leader.Index);
    CloseIfOpen("Ostrand.UI.UIPassCardLeaderInfo");
    // Bought from the preview's purchase page: both close.
    Tap(preview->Comps.mBtnHight->GetGameObject());
    Frames(2);
    ASSERT_TRUE(Stack().HasWindow(Detail));
    // One purchase event must close both windows, the purchase page on top and the preview beneath
    // it.
    Buy(*plus);
    EXPECT_FALSE(Stack().HasWindow(Detail));
    EXPECT_FALSE(Stack().HasWindow(Preview));
    // The purchase may bring up the leader popup; it is removed so that the preview can be opened
    // on a clear stack.
    CloseIfOpen(LeaderObtain);
    preview = Open<UIPassCardPreview>(Platform::UserData{leader.Index});
    ASSERT_NE(preview, nullptr);
    EXPECT_FALSE(shown(preview->Comps.mBtnHight)) << "bought: no buy button";
}

}  // namespace
}  // namespace Ostrand::UI
