// The flying-reward overlay and the resource bar over a fixture record: gains fly and land on the
// bar, which shows the displayed counters; spendings show at once.
#include "WindowFixture.h"

#include <algorithm>
#include <cmath>

#include "core/data/DataMgrCore.h"
#include "core/events/PropsEvents.h"
#include "core/events/UIControlEvents.h"
#include "core/util/BigIntegerFormatter.h"
#include "platform/Asset.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Text.h"
#include "ui/shell/UIFloat.h"
#include "ui/shell/UIMain.h"
#include "ui/shell/UIMenu.h"
#include "ui/shell/UIResBar.h"

namespace Ostrand::UI::Testing
{
namespace
{

using Cfg::PropsType;
using Game::BigIntegerFormatter;
using Game::FloatItemArriveEvent;
using Game::FloatItemEvent;
using Platform::BigInteger;
using Platform::Vector2;

// A snapshot made while the arrival event is being handled. The listener takes only kind and
// amount from the event, so the positions of the icons on screen are stored beside them and a test
// asks whether one of them stands on the target.
struct Arrival
{
    PropsType Type;
    BigInteger Delta;
    std::vector<Vector2> Icons;  // where the icons in the air stood, the landing one among them
};

// One of the icons stood on `point` when the arrival was heard.
bool LandedOn(const Arrival& arrival, Vector2 point)
{
    // An arrival heard with no icon on screen gives an empty list and so false: a share that lands
    // without a flight never counts as landed on a point.
    for (Vector2 at : arrival.Icons)
    {
        // Both axes must be off by less than half a unit, since the positions come out of float
        // conversions: 0.4 and 0.4 passes, 0.4 and 0.5 does not.
        if (std::abs(at.x - point.x) < 0.5f && std::abs(at.y - point.y) < 0.5f)
        {
            return true;
        }
    }
    return false;
}

class FloatWindowsTest : public WindowTest
{
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        Game::AssetMgr& assets = *Game::AssetMgr::Instance();
        auto caching = assets.PreCacheAsset<Platform::TemplateAsset>(Game::AssetMgr::MainUIAssetPaths);
        // Caching runs over several frames. The icon templates must be in before a test sends a
        // gain, because a kind without a template lands at once instead of flying.
        ASSERT_TRUE(FramesUntil([&] { return caching->IsDone(); }));
        ASSERT_TRUE(assets.IsCached(Game::AssetMgr::FloatGoldPath));
        ASSERT_NE(m_Bar = Open<UIResBar>(), nullptr);
        ASSERT_NE(m_Float = Open<UIFloat>(), nullptr);
        // The main window has to be open and visible for a gain sent with false as its last
        // argument to fly. Once a full-screen window hides it, such a gain arrives at once.
        ASSERT_NE(Open<UIMain>(), nullptr);
        // The positions are read inside the handler, while the landing icon still stands in its
        // container. After the flight it is back in its pool and could not be found.
        m_Arrivals = Platform::EventBus::Current().AddListener<FloatItemArriveEvent>(
            [this](FloatItemArriveEvent& m) { m_Heard.push_back({m.Type, m.DeltaNum, IconAt()}); });
        m_Sounds = Platform::EventBus::Current().AddListener<Game::SounndPlayEvent>(
            [this](Game::SounndPlayEvent& m) { m_SoundsHeard.push_back(m.SoundType); });
    }
    void TearDown() override
    {
        // Both handlers capture this fixture, and the first also reads the overlay, so they are
        // removed before the base class tears down.
        Platform::EventBus::Current().RemoveListener(m_Arrivals);
        Platform::EventBus::Current().RemoveListener(m_Sounds);
        WindowTest::TearDown();
    }

    // The anchored positions of the icons placed in the containers.
    std::vector<Vector2> IconAt() const
    {
        std::vector<Vector2> at;
        // Both containers are searched because the last argument of the event decides the layer an
        // icon flies in.
        for (Platform::RectTransform* container : {m_Float->Comps.mTransTop, m_Float->Comps.mTransMiddle})
        {
            for (Platform::Transform* child : container->Children())
            {
                if (child->GetGameObject().ActiveSelf())
                {
                    at.push_back(child->GetGameObject().GetRectTransform()->AnchoredPosition());
                }
            }
        }
        return at;
    }
    // Takes a node of another window through screen space into the overlay's panel, so that the
    // result can be compared with the anchored positions of the icons.
    Vector2 LocalOf(const Platform::RectTransform& target) const
    {
        const Platform::Vector2 screen = Platform::WorldToScreenPoint(nullptr, target.Position());
        return m_Float->Comps.mTransPanel->ScreenPointToLocalPoint(screen, nullptr).value();
    }
    Game::DataMgrCore& Data() { return *Game::DataMgrCore::Instance(); }
    // The amount in the record. The UI counters, such as UIGoldNum, lag behind it while gains are
    // in the air, and many checks below compare the two.
    BigInteger Held(PropsType type) { return Data().GetPropsNum(type, 0); }
    // What a kill does: the gold goes into the record, its icons fly from the enemy below the top.
    void Kill(const BigInteger& gold, int icons)
    {
        // The record comes first: this raises the amount held but leaves the displayed counter
        // alone, which moves only as the icons sent by the next line land.
        Data().HandlePropsDelta(PropsType::Gold, gold, 0, false, Game::PropsDeltaType::None);
        FloatItemEvent::SendEventMessage(PropsType::Gold, 0, Vector2{540, 900}, icons, gold, false);
    }
    // Gives up after 200 frames. A count of zero also holds when nothing was launched, so the
    // tests check the arrivals heard as well.
    bool Landed() { return FramesUntil([&] { return m_Float->FlyingCount() == 0; }, 200); }
    std::string GoldText() const { return m_Bar->Comps.mTmpGoldNum->GetText(); }
    std::string GemText() const { return m_Bar->Comps.mTmpGemNum->GetText(); }

    UIResBar* m_Bar = nullptr;
    // Borrowed from the window stack. After the stack discards its cached windows this pointer
    // must not be used again.
    UIFloat* m_Float = nullptr;
    std::vector<Arrival> m_Heard;
    std::vector<Cfg::SoundType> m_SoundsHeard;
    Platform::EventBus::ListenerId m_Arrivals = 0;
    Platform::EventBus::ListenerId m_Sounds = 0;
};

TEST_F(FloatWindowsTest, KillsGoldFliesToTheBarWhoseGoldFollowsUpToTheAmountHeld)
{
    const BigInteger start = Data().UIGoldNum;
    ASSERT_EQ(start, Held(PropsType::Gold));
    EXPECT_EQ(GoldText(), BigIntegerFormatter::AAFormat(start));
    Kill(BigInteger(1234), 3);
    // Short enough that the first three icons are still flying when the second kill adds two, so
    // the flights overlap.
    Frames(20);
    Kill(BigInteger(5000), 2);
    // The gold is held at once; the bar shows it only as the icons land.
    EXPECT_EQ(Held(PropsType::Gold), start + BigInteger(6234));
    EXPECT_EQ(Data().UIGoldNum, start);
    EXPECT_EQ(GoldText(), BigIntegerFormatter::AAFormat(start));
    EXPECT_EQ(m_Float->FlyingCount(), 5);
    EXPECT_TRUE(m_Heard.empty());

    std::vector<BigInteger> shown;
    // Registered after the kills, so it collects only the updates made by landings. It writes into
    // a local vector and is removed before that vector goes out of scope.
    auto watch = Platform::EventBus::Current().AddListener<Game::UIResBarNumUpdateEvent>(
        [&](Game::UIResBarNumUpdateEvent& m) { shown.push_back(m.NewNum); });
    ASSERT_TRUE(Landed());
    Platform::EventBus::Current().RemoveListener(watch);
    ASSERT_EQ(m_Heard.size(), 5u);
    ASSERT_EQ(shown.size(), 5u);
    // Each landing raises the bar, never past the amount held, and the last ends on it.
    for (std::size_t i = 1; i < shown.size(); ++i)
    {
        // Strictly rising works because no share is zero: 1234 over 3 icons gives 411, 411 and
        // 412, and 5000 over 2 gives 2500 twice. Together with the final equality below, this
        // shows that the bar never overshot.
        EXPECT_GT(shown[i], shown[i - 1]);
    }
    EXPECT_EQ(Data().UIGoldNum, Held(PropsType::Gold));
    EXPECT_EQ(GoldText(), BigIntegerFormatter::AAFormat(Held(PropsType::Gold)));
    // Every icon landed on the bar's gold icon, at the CommonGetGold sound.
    const Vector2 goldIcon = LocalOf(*m_Bar->Comps.mTransGoldIcon);
    for (const Arrival& a : m_Heard)
    {
        EXPECT_TRUE(LandedOn(a, goldIcon));
    }
    EXPECT_EQ(m_SoundsHeard, std::vector<Cfg::SoundType>(5, Cfg::SoundType::CommonGetGold));
    // The icons went back to their pool.
    EXPECT_TRUE(m_Float->Comps.mTransMiddle->Children().empty());
    EXPECT_EQ(Game::AssetMgr::Instance()->FindPool(Game::AssetMgr::FloatGoldPath)->CountActive(), 0u);
}

TEST_F(FloatWindowsTest, SharesAreIntegerDivisionsWithTheRemainderOnTheLastIcon)
{
    struct Case
    {
        PropsType Type;
        int Icons;
        long long Amount;
        // Listed in ascending order, because the arrivals are sorted before the comparison.
        std::vector<long long> Shares;
        Cfg::SoundType Sound;
    };
    // Each icon carries amount / icons and one also takes what is left: 7 over 4 gives 1, 1, 1 and
    // 7 - 3 = 4. With 1 over 2 the quotient is 0, and that zero share still arrives.
    const Case cases[] = {
        {PropsType::Gem, 3, 10, {3, 3, 4}, Cfg::SoundType::CommonGetGem},
        {PropsType::Gem, 4, 7, {1, 1, 1, 4}, Cfg::SoundType::CommonGetGem},
        {PropsType::Gem, 2, 1, {0, 1}, Cfg::SoundType::CommonGetGem},
        // A gain sent without icons arrives at once as one share; nothing sent, nothing arrives.
        {PropsType::Gem, 0, 9, {9}, Cfg::SoundType::CommonGetGem},
        {PropsType::Gem, 0, 0, {}, Cfg::SoundType::CommonGetGem},
        // A kind without an icon template lands each share at once.
        {PropsType::Teardrop, 2, 5, {2, 3}, Cfg::SoundType::CommonResourceReach},
        {PropsType::Crystal, 3, 20, {6, 6, 8}, Cfg::SoundType::CommonResourceReach},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(::testing::Message() << Cfg::EnumToString(c.Type) << " " << c.Icons << " " << c.Amount);
        m_Heard.clear();
        m_SoundsHeard.clear();
        // Only gems are checked against a displayed counter below, so only they need to be in the
        // record before the gain is sent.
        if (c.Type == PropsType::Gem)
        {
            Data().HandlePropsDelta(PropsType::Gem, BigInteger(c.Amount), 0, false, Game::PropsDeltaType::None);
        }
        // Read after the record has changed and before the event, so the rise checked below comes
        // from the arrivals alone.
        const BigInteger gems = Data().UIGemNum;
        FloatItemEvent::SendEventMessage(c.Type, 0, Vector2{100, 100}, c.Icons, BigInteger(c.Amount), true);
        ASSERT_TRUE(Landed());
        std::vector<long long> shares;
        for (const Arrival& a : m_Heard)
        {
            EXPECT_EQ(a.Type, c.Type);
            shares.push_back(a.Delta.ToInt64());
        }
        // The icons land in any order; one of them carries the remainder.
        std::sort(shares.begin(), shares.end());
        EXPECT_EQ(shares, c.Shares);
        // One sound for each share, the zero share included; the empty case expects silence.
        EXPECT_EQ(m_SoundsHeard, std::vector<Cfg::SoundType>(c.Shares.size(), c.Sound));
        if (c.Type == PropsType::Gem)
        {
            EXPECT_EQ(Data().UIGemNum, gems + BigInteger(c.Amount));
            EXPECT_EQ(GemText(), Data().UIGemNum.ToString());
        }
    }
}

TEST_F(FloatWindowsTest, AFlightToAWindowThatIsNotOpenLandsAtTheCentreAndStillArrives)
{
    // The merge board's chest button, the market's coin icon, the mine tab: none of them is shown.
    Data().HandlePropsDelta(PropsType::MarketCoin, BigInteger(50), 0, false, Game::PropsDeltaType::None);
    // Read once before the loop. Only the market coin pass moves this counter, by two shares of
    // 25.
    const BigInteger coins = Data().UIMarketCoin;
    for (PropsType type : {PropsType::Chest, PropsType::MarketCoin, PropsType::Pickaxe})
    {
        SCOPED_TRACE(Cfg::EnumToString(type));
        m_Heard.clear();
        FloatItemEvent::SendEventMessage(type, 0, Vector2{900, 300}, 2, BigInteger(50), true);
        EXPECT_EQ(m_Float->FlyingCount(), 2);
        ASSERT_TRUE(Landed());
        ASSERT_EQ(m_Heard.size(), 2u);
        for (const Arrival& a : m_Heard)
        {
            // The origin of the overlay's panel stands in as the target when the window holding
            // the real one is not open.
            EXPECT_TRUE(LandedOn(a, {0, 0}));
        }
    }
    EXPECT_EQ(Data().UIMarketCoin, coins + BigInteger(50));
}

TEST_F(FloatWindowsTest, BelowAFullScreenWindowTheWholeAmountArrivesAtOnceWithOneSound)
{
    ASSERT_NE(Open<UIMenu>(), nullptr);
    // The precondition of the case: the menu has hidden the main window.
    ASSERT_FALSE(Stack().GetWindow<UIMain>()->Visible());
    Kill(BigInteger(777), 4);
    EXPECT_EQ(m_Float->FlyingCount(), 0);
    // The four icons asked for are ignored: one arrival carries all 777, with a single sound.
    ASSERT_EQ(m_Heard.size(), 1u);
    EXPECT_EQ(m_Heard[0].Delta, BigInteger(777));
    EXPECT_EQ(m_SoundsHeard.size(), 1u);
    EXPECT_EQ(Data().UIGoldNum, Held(PropsType::Gold));
    // Above everything the icons still fly.
    m_Heard.clear();
    Data().HandlePropsDelta(PropsType::Gold, BigInteger(9), 0, false, Game::PropsDeltaType::None);
    // True as the last argument lets the icons fly although the main window is hidden.
    FloatItemEvent::SendEventMessage(PropsType::Gold, 0, Vector2{540, 900}, 3, BigInteger(9), true);
    EXPECT_EQ(m_Float->FlyingCount(), 3);
    ASSERT_TRUE(Landed());
    EXPECT_EQ(m_Heard.size(), 3u);
    EXPECT_EQ(Data().UIGoldNum, Held(PropsType::Gold));
}

TEST_F(FloatWindowsTest, ASpendingLowersTheBarAtOnceEvenWhileGainsAreInTheAir)
{
    Kill(BigInteger(100), 2);
    const BigInteger shown = Data().UIGoldNum;
    Data().HandlePropsDelta(PropsType::Gold, BigInteger(-40), 0, false, Game::PropsDeltaType::None);
    // Counter and record both drop by 40, so the 100 in the air still fits. From a start of S the
    // counter goes to S - 40, then S + 10 and S + 60 as two shares of 50 land, and S + 60 is what
    // is held.
    EXPECT_EQ(Data().UIGoldNum, shown - BigInteger(40));
    EXPECT_EQ(GoldText(), BigIntegerFormatter::AAFormat(shown - BigInteger(40)));
    const BigInteger gems = Data().UIGemNum;
    // Guards the spending of 3 below, so that it stays within the gems held.
    ASSERT_GT(gems, BigInteger(3));
    Data().HandlePropsDelta(PropsType::Gem, BigInteger(-3), 0, false, Game::PropsDeltaType::None);
    EXPECT_EQ(GemText(), (gems - BigInteger(3)).ToString());
    ASSERT_TRUE(Landed());
    EXPECT_EQ(Data().UIGoldNum, Held(PropsType::Gold));
}

TEST_F(FloatWindowsTest, GoldIsShownWithASuffixAndGemsInPlainDecimal)
{
    const BigInteger million(1000000);
    Data().HandlePropsDelta(PropsType::Gold, million, 0, false, Game::PropsDeltaType::None);
    Data().HandlePropsDelta(PropsType::Gem, million, 0, false, Game::PropsDeltaType::None);
    // With zero icons the gain arrives during the send, so the texts can be checked without
    // running frames.
    FloatItemEvent::SendEventMessage(PropsType::Gold, 0, Vector2{}, 0, million, true);
    FloatItemEvent::SendEventMessage(PropsType::Gem, 0, Vector2{}, 0, million, true);
    const BigInteger gold = Held(PropsType::Gold);
    const BigInteger gems = Held(PropsType::Gem);
    EXPECT_EQ(GoldText(), BigIntegerFormatter::AAFormat(gold));
    EXPECT_NE(GoldText(), gold.ToString());
    EXPECT_EQ(GemText(), gems.ToString());
    // At least a million gems are held, so plain decimal needs seven characters or more; a
    // shortened form would fall below that.
    EXPECT_GE(GemText().size(), 7u);
    // Reopening reads the counters again.
    Stack().CloseWindow<UIResBar>();
    // Reopening must hand back the same window object, which keeps m_Bar valid.
    ASSERT_EQ(Open<UIResBar>(), m_Bar);
    EXPECT_EQ(GemText(), gems.ToString());
}

TEST_F(FloatWindowsTest, IconsInTheAirLandWhenTheOverlayIsDiscarded)
{
    Kill(BigInteger(300), 3);
    Frames(10);
    ASSERT_EQ(m_Float->FlyingCount(), 3);
    Stack().CloseWindow<UIFloat>();
    Stack().DiscardCachedWindows();
    // No frame has run since the close, so the remaining icons must have delivered their shares
    // during the close or the discard itself. Otherwise the gold would be held but never shown.
    EXPECT_EQ(m_Heard.size(), 3u);
    EXPECT_EQ(Data().UIGoldNum, Held(PropsType::Gold));
    EXPECT_EQ(Game::AssetMgr::Instance()->FindPool(Game::AssetMgr::FloatGoldPath)->CountActive(), 0u);
    Frames(120);  // nothing of the old overlay steps on
    // Still three: a flight that outlived its overlay would have delivered its share a second time
    // by now.
    EXPECT_EQ(m_Heard.size(), 3u);
}

TEST_F(FloatWindowsTest, RisingNumbersShowTheBonusOnlyWhenPositiveAndGoBack)
{
    // A bonus of zero leaves the plain "+5". True puts the number into the float text container,
    // while the false of the next call puts it into the middle one.
    Game::FloatPropNumEvent::SendEventMessage(PropsType::Gold, 0, Vector2{540, 900}, BigInteger(5), BigInteger(0),
                                              true);
    Game::FloatPropNumEvent::SendEventMessage(PropsType::Gold, 0, Vector2{540, 900}, BigInteger(5), BigInteger(2),
                                              false);
    // References to the live child lists, so the numbers have to be read through them before they
    // go back to the pool.
    const auto& top = m_Float->Comps.mTransFloatText->Children();
    const auto& middle = m_Float->Comps.mTransMiddle->Children();
    ASSERT_EQ(top.size(), 1u);
    ASSERT_EQ(middle.size(), 1u);
    EXPECT_EQ(top[0]->GetChild(0).GetGameObject().GetComponent<Platform::Text>()->GetText(), "+5");
    EXPECT_EQ(middle[0]->GetChild(0).GetGameObject().GetComponent<Platform::Text>()->GetText(),
              "<size=30><color=#FFE000>+2</color></size><br>+5");
    const float y = top[0]->LocalPosition().y;
    // Just over a second, by which time the number has risen its full 100 units. It is still in
    // place then and is gone 0.4 seconds later.
    Seconds(1.05);
    EXPECT_NEAR(top[0]->LocalPosition().y, y + 100, 0.5f);
    Seconds(0.4);
    EXPECT_TRUE(m_Float->Comps.mTransFloatText->Children().empty());
    EXPECT_EQ(Game::AssetMgr::Instance()->FindPool(Game::AssetMgr::FloatPropNumPath)->CountActive(), 0u);
}

TEST_F(FloatWindowsTest, AnEquipmentWithoutALeaderIsHiddenAndItsCallbackStillRuns)
{
    int over = 0;
    Game::FloatEquipmentEvent::SendEventMessage(Cfg::EquipmentType{}, 1, Platform::Vector3{1, 2, 0},
                                                std::function<void()>([&] { ++over; }));
    ASSERT_EQ(m_Float->Comps.mTransTop->Children().size(), 1u);
    Frames(2);
    // Hidden but still a child of the container: the entry stays until its time is up, so that the
    // callback can run.
    EXPECT_FALSE(m_Float->Comps.mTransTop->Children()[0]->GetGameObject().ActiveSelf());
    Seconds(0.4);
    // The callback is due between about 0.4 and 0.6 seconds after the send. Checking on both sides
    // shows that hiding the icon neither skips the wait nor drops the callback, which runs exactly
    // once.
    EXPECT_EQ(over, 0);
    Seconds(0.2);
    EXPECT_EQ(over, 1);
    EXPECT_TRUE(m_Float->Comps.mTransTop->Children().empty());
}

}  // namespace
}  // namespace Ostrand::UI::Testing
