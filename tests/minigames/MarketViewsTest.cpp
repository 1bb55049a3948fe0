#include <gtest/gtest.h>

#include <vector>

#include "../support/MarketHarness.h"
#include "minigames/GameMarketScene.h"
#include "minigames/MarketConsumerView.h"
#include "minigames/MarketDeskView.h"
#include "minigames/MarketWorkbench.h"
#include "minigames/MarketWorkbenchView.h"
#include "minigames/MarketWorkerView.h"
#include "platform/Transform.h"
#include "platform/ui/Text.h"

namespace Ostrand::Game::Testing
{
namespace
{

using GameMarket::MarketWorkbenchBedView;
using GameMarket::MarketWorkbenchView;
using GameMarket::MarketWorkerView;

// The progress ring's "_Arc2": the nearest integer to (1 - ratio) x 360, a closing ring.
TEST(MarketWorkerViewArc, ClosesAsTheRatioGrows)
{
    struct Case
    {
        float ratio;
        int arc;
    };
    for (const Case& c : std::vector<Case>{{0.0f, 360}, {0.25f, 270}, {0.5f, 180}, {1.0f, 0}, {0.999f, 0}, {0.001f, 360},
                                           {0.0027f, 359}, {1.5f, -180}})
    {
        EXPECT_EQ(MarketWorkerView::ArcOf(c.ratio), c.arc) << c.ratio;
    }
}

class MarketViewsTest : public MarketHarness
{
protected:
    void SetUp() override
    {
        MarketHarness::SetUp();
        UnlockMarket();
    }
    MarketWorkbenchView& Bench(int type) { return *m_Market->Workbench(type)->View; }
    static bool Shown(const Platform::ObjectRef<Platform::GameObject>& part) { return part->ActiveSelf(); }
    // Per site view: (unlock offer, box, bed) shown.
    std::vector<std::vector<bool>> Sites(int type)
    {
        std::vector<std::vector<bool>> sites;
        for (const auto& site : Bench(type).BedViews)
        {
            sites.push_back({Shown(site->UnlockRect), Shown(site->UnlockBox), Shown(site->Bed)});
        }
        return sites;
    }
};

// A locked workbench offers its unlock on site 0 when it may unlock, with the arrow when affordable;
// an unlocked one shows beds for its unlocked sites and boxes for the locked ones of its level, and
// follows the rules' events.
TEST_F(MarketViewsTest, WorkbenchSitesFollowLevelAndUnlocks)
{
    EnterMarket();
    const std::vector<bool> none{false, false, false};
    EXPECT_EQ(Sites(0), (std::vector<std::vector<bool>>{{true, false, false}, none, none}));
    EXPECT_TRUE(Shown(Bench(0).Arrow)) << "type 0 costs nothing";
    EXPECT_EQ(Sites(1), (std::vector<std::vector<bool>>{none, none, none}));
    EXPECT_FALSE(Shown(Bench(1).Arrow));

    ASSERT_TRUE(m_Data->UnlockMarketWorkbench(0));
    EXPECT_EQ(Sites(0), (std::vector<std::vector<bool>>{{false, true, false}, none, none}));
    m_Data->UnlockMarketWorkbenchSite(0);
    EXPECT_EQ(Sites(0), (std::vector<std::vector<bool>>{{false, false, true}, none, none}));
    EXPECT_TRUE(Shown(Bench(0).BedViews[0]->UnlockEff));
    EXPECT_TRUE(Shown(Bench(0).Arrow)) << "100 coins pay level 2";

    GiveCoins(100000);
    for (int level = 1; level < 5; ++level)
    {
        ASSERT_TRUE(m_Data->UpgradeWorkbench(0));
    }
    EXPECT_EQ(Sites(0), (std::vector<std::vector<bool>>{{false, false, true}, {false, true, false}, none}))
        << "the new site waits as a box";
    EXPECT_EQ(Sites(1), (std::vector<std::vector<bool>>{{true, false, false}, none, none})) << "type 1 may unlock now";

    Bench(0).SwitchWorking(0, true);
    EXPECT_TRUE(Shown(Bench(0).BedViews[0]->BedWorkingEff));
    Bench(0).SwitchWorking(0, false);
    EXPECT_FALSE(Shown(Bench(0).BedViews[0]->BedWorkingEff));
}

// Two sales at one counter position restart its float with the later price; leaving hides the
// floats; views disposed twice do nothing the second time.
TEST_F(MarketViewsTest, FloatsRestartAndViewsDisposeOnce)
{
    EnterMarket();
    GameMarket::MarketDeskView& desk = *m_Market->Scene()->MarketDeskView;
    desk.ShowRewardsTips(1, Platform::BigInteger(1500), false);
    desk.ShowRewardsTips(1, Platform::BigInteger(25), true);
    EXPECT_EQ(desk.RewardsTips[1]->Num->GetText(), "25");
    EXPECT_TRUE(desk.RewardsTips[1]->DoubleTips->ActiveSelf());
    EXPECT_TRUE(desk.RewardsTips[1]->GetGameObject().ActiveSelf());

    MarketWorkerView& worker = *m_Market->Workers()[0]->Live->View();
    EXPECT_TRUE(worker.GetGameObject().ActiveSelf());
    EXPECT_TRUE(worker.BoxListener->ActiveSelf()) << "boxed";
    worker.SwitchCompletedTaskTips(true, 2, Platform::BigInteger(1234));
    EXPECT_EQ(worker.TaskPriceTxt->GetText(), "1.23A") << "letter suffixes";
    std::vector<bool> icons;
    for (std::size_t i = 0; i < worker.ItemParent->ChildCount(); ++i)
    {
        icons.push_back(worker.ItemParent->GetChild(i).GetGameObject().ActiveSelf());
    }
    EXPECT_EQ(icons, (std::vector<bool>{false, false, true, false}));

    Leave();
    EXPECT_FALSE(desk.RewardsTips[1]->GetGameObject().ActiveSelf());
    EXPECT_FALSE(worker.GetGameObject().ActiveSelf()) << "released on leaving";
    worker.Dispose();
    EXPECT_FALSE(worker.GetGameObject().ActiveSelf());
}

}  // namespace
}  // namespace Ostrand::Game::Testing
