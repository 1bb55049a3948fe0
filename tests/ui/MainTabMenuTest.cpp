// The tab bar and the side menu over a new account (shop, stages, mail, decoration and ranking
// open; pets from stage 8, skills from 4, the mine from 13): tabs and entries tapped through the
// raycaster, the windows they open and close, lock tips and the tab bar's selection tween.
#include "WindowFixture.h"

#include "core/events/GuideTaskEvents.h"
#include "core/popup/WindowPopupMgr.h"
#include "core/events/UIControlEvents.h"
#include "platform/EventBus.h"
#include "platform/ui/LayoutElement.h"
#include "ui/events/UIMail.h"
#include "ui/events/UIProgressRanking.h"
#include "ui/events/UISetting.h"
#include "ui/growth/UIDungeons.h"
#include "ui/hero/UIPet.h"
#include "ui/hero/UIPlayerDeco.h"
#include "ui/hero/UISlimeTab.h"
#include "ui/minigames/UIMine.h"
#include "ui/shell/UIMainTab.h"
#include "ui/shell/UIMenu.h"
#include "ui/shell/UIPowerModel.h"
#include "ui/shell/UniWindowHelper.h"
#include "ui/shop/UIAutoMergeAdvPack.h"
#include "ui/shop/UIFirstCharge.h"
#include "ui/shop/UIPassCard.h"
#include "ui/shop/UIShop.h"

#include <string>
#include <vector>

namespace Ostrand::UI::Testing
{

namespace
{

// A test opens the bar or the menu, drives it with taps or events, lets frames pass, and then
// reads the window stack, the tab cells and the collected tips. Time matters: a tab change starts
// a tween, and tab requests sent while it runs are dropped, so tests wait 0.25 seconds before the
// next change.
class MainTabMenuTest : public WindowTest
{
protected:
    // The base set-up comes first. The handler captures this fixture, so TearDown has to remove it
    // before the fixture goes away.
    void SetUp() override
    {
        WindowTest::SetUp();
        listeners.Add<Game::ShowCommonTipsEvent>([this](Game::ShowCommonTipsEvent& e) { tips.push_back(e.Tips); });
    }
    void TearDown() override
    {
        // Removed before the base teardown, so a tip sent while the base cleans up no longer
        // reaches this fixture.
        listeners.RemoveAll();
        WindowTest::TearDown();
    }

    // The index goes straight into the list. The -1 that an event uses to close the pages is not
    // valid here, as the cast would turn it into a huge position.
    MainTabTogComps& Cell(UIMainTab& bar, int index) { return bar.Comps.mMainTabTogCompsItemList[size_t(index)]; }
    // Selection is read from the scale of the select mark, not from an active flag. The mark is at
    // 1 while the width tween still runs, so this can be checked right after a tap.
    static bool Selected(MainTabTogComps& cell) { return cell.mTransSelect->LocalScale().x == 1; }

    // A tap on a tab, then the frame its button reports the click in, then the opening's frames.
    void TapTab(UIMainTab& bar, int index)
    {
        // Three frames are enough for the window to open but not for the tween to end, so
        // IsAnimating is still true on return when the tap selected a new tab.
        Tap(Cell(bar, index).mBtnTab->GetGameObject());
        Frames(3);
    }

    // Which of the five hub windows are open, in tab order.
    std::vector<bool> OpenHubs()
    {
        // The positions match the tab indices, with the stage tab fourth as UIDungeons. The
        // expected lists in the tests depend on this order.
        return {Stack().HasWindow<UIShop>(), Stack().HasWindow<UIPet>(), Stack().HasWindow<UISlimeTab>(),
                Stack().HasWindow<UIDungeons>(), Stack().HasWindow<UIMine>()};
    }

    Platform::ListenerGroup listeners;
    // Tips pile up over a whole test, so a test that counts them per step clears the list first.
    std::vector<std::string> tips;
};

TEST_F(MainTabMenuTest, ALockedTabShowsItsTipAndOpensNothing)
{
    UIMainTab* bar = Open<UIMainTab>();
    ASSERT_NE(bar, nullptr);
    EXPECT_TRUE(Cell(*bar, UIMainTab::Tab_Pet).mTransLock->GetGameObject().ActiveSelf());
    EXPECT_TRUE(Cell(*bar, UIMainTab::Tab_Mine).mTransLock->GetGameObject().ActiveSelf());
    EXPECT_FALSE(Cell(*bar, UIMainTab::Tab_Shop).mTransLock->GetGameObject().ActiveSelf());
    EXPECT_FALSE(Cell(*bar, UIMainTab::Tab_Stage).mTransLock->GetGameObject().ActiveSelf());

    for (int locked : {UIMainTab::Tab_Pet, UIMainTab::Tab_Mine})
    {
        SCOPED_TRACE(locked);
        tips.clear();
        TapTab(*bar, locked);
        // An assert rather than an expect, because the next line reads the first element.
        ASSERT_EQ(tips.size(), 1u);
        EXPECT_FALSE(tips[0].empty());
        EXPECT_FALSE(Selected(Cell(*bar, locked)));
        // A refused tab starts no tween, so the next locked tab in the loop can be tapped without
        // waiting.
        EXPECT_FALSE(bar->IsAnimating());
        EXPECT_EQ(OpenHubs(), std::vector<bool>(5, false));
    }

    // The leader hub tests the skill lock only for its skills page.
    tips.clear();
    // The arguments are the tab, the page and an object for the window. Page 1 is the skills page,
    // still locked on a new account.
    Game::OpenMainTabUIEvent::SendEventMessage(UIMainTab::Tab_Slime, 1, std::any{});
    Frames(3);
    EXPECT_EQ(tips.size(), 1u);
    EXPECT_FALSE(Stack().HasWindow<UISlimeTab>());
    Game::OpenMainTabUIEvent::SendEventMessage(UIMainTab::Tab_Slime, 0, std::any{});
    Frames(3);
    // The list was not cleared in between, so a count still at 1 means page 0 raised no tip of its
    // own.
    EXPECT_EQ(tips.size(), 1u);
    ASSERT_TRUE(Stack().HasWindow<UISlimeTab>());
    // The fallback -7 differs from the expected 0, so a window opened without a page value fails
    // here.
    EXPECT_EQ(Stack().GetWindow<UISlimeTab>()->UserDatas().Get<int>(0, -7), 0);
}

TEST_F(MainTabMenuTest, ATabOpensItsWindowClosesThePreviousAndDropsRequestsDuringItsTween)
{
    UIMainTab* bar = Open<UIMainTab>();
    ASSERT_NE(bar, nullptr);
    TapTab(*bar, UIMainTab::Tab_Shop);
    EXPECT_EQ(OpenHubs(), (std::vector<bool>{true, false, false, false, false}));
    // A plain tap passes page -1. The fallback is 0, so missing data cannot pass for it.
    EXPECT_EQ(Stack().GetWindow<UIShop>()->UserDatas().Get<int>(0, 0), -1);
    EXPECT_TRUE(Selected(Cell(*bar, UIMainTab::Tab_Shop)));

    // Mid-tween: a tap and a request from another window are both dropped.
    ASSERT_TRUE(bar->IsAnimating());
    TapTab(*bar, UIMainTab::Tab_Stage);
    Game::OpenMainTabUIEvent::SendEventMessage(UIMainTab::Tab_Stage, -1, std::any{});
    Frame();
    EXPECT_EQ(OpenHubs(), (std::vector<bool>{true, false, false, false, false}));
    EXPECT_FALSE(Selected(Cell(*bar, UIMainTab::Tab_Stage)));

    Seconds(0.25);
    EXPECT_FALSE(bar->IsAnimating());
    // The preferred size grows with the tween, so the exact target is compared after it has ended.
    EXPECT_FLOAT_EQ(bar->CellElement(UIMainTab::Tab_Shop).PreferredWidth, UIMainTab::SelectedWidth);
    EXPECT_FLOAT_EQ(bar->CellElement(UIMainTab::Tab_Shop).PreferredHeight, UIMainTab::SelectedHeight);

    TapTab(*bar, UIMainTab::Tab_Stage);
    EXPECT_EQ(OpenHubs(), (std::vector<bool>{false, false, false, true, false}));
    EXPECT_FALSE(Selected(Cell(*bar, UIMainTab::Tab_Shop)));
    // The tab left behind is back at its resting width before the wait below, while the new tab's
    // tween may still run.
    EXPECT_FLOAT_EQ(bar->CellElement(UIMainTab::Tab_Shop).PreferredWidth, UIMainTab::UnselectedWidth);
    Seconds(0.25);

    // Selecting the shop through a request, then again with another page: no tween the second
    // time, the shop reopened with the new page and the request's object.
    Game::OpenMainTabUIEvent::SendEventMessage(UIMainTab::Tab_Shop, 10, std::any{std::string("first")});
    Frames(3);
    // This tween has to end first, or the second request would be dropped and IsAnimating would be
    // true for the wrong reason.
    Seconds(0.25);
    Game::OpenMainTabUIEvent::SendEventMessage(UIMainTab::Tab_Shop, 11, std::any{std::string("second")});
    // Read before a frame passes, so a tween started by the request could not have finished
    // unnoticed.
    EXPECT_FALSE(bar->IsAnimating());
    Frames(3);
    ASSERT_EQ(OpenHubs(), (std::vector<bool>{true, false, false, false, false}));
    // Fetched after the reopening, since the data belongs to the latest opening: page 11 at
    // position 0 and the object at position 1.
    const Platform::UserData& data = Stack().GetWindow<UIShop>()->UserDatas();
    EXPECT_EQ(data.Get<int>(0, 0), 11);
    EXPECT_EQ(data.Get<std::string>(1), "second");
}

TEST_F(MainTabMenuTest, ANegativeIndexOrATabsCloseButtonClosesEveryTabPage)
{
    UIMainTab* bar = Open<UIMainTab>();
    ASSERT_NE(bar, nullptr);
    // Both passes use the same bar, so the second also shows that a tab can be selected again
    // after everything was closed.
    for (bool byEvent : {true, false})
    {
        SCOPED_TRACE(byEvent);
        TapTab(*bar, UIMainTab::Tab_Stage);
        Seconds(0.25);
        ASSERT_TRUE(Stack().HasWindow<UIDungeons>());
        if (byEvent)
        {
            // The first -1 stands for no tab and the second for no particular page.
            Game::OpenMainTabUIEvent::SendEventMessage(-1, -1, std::any{});
        }
        else
        {
            // Only the selected tab shows its close button.
            Platform::GameObject& other = Cell(*bar, UIMainTab::Tab_Shop).mBtnClose->GetGameObject();
            // Tap returns the object the raycaster hit. Anything but the button itself, or no hit,
            // means the button cannot be reached.
            EXPECT_NE(Pointer().Tap(other), &other);
            Platform::GameObject& close = Cell(*bar, UIMainTab::Tab_Stage).mBtnClose->GetGameObject();
            EXPECT_EQ(Tap(close), &close);
        }
        Frames(3);
        EXPECT_EQ(OpenHubs(), std::vector<bool>(5, false));
        for (int i = 0; i < UIMainTabComps::TabCount; ++i)
        {
            EXPECT_FALSE(Selected(Cell(*bar, i))) << i;
            // Checked three frames after closing with no wait for a tween, so the cells must be
            // back at their resting width by then.
            EXPECT_FLOAT_EQ(bar->CellElement(i).PreferredWidth, UIMainTab::UnselectedWidth) << i;
        }
    }
}

TEST_F(MainTabMenuTest, AnUnlockTakesTheLockMarkOffAndTheMineLayoutIsLoadedAhead)
{
    UIMainTab* bar = Open<UIMainTab>();
    ASSERT_NE(bar, nullptr);
    Game::AssetMgr& assets = *Game::AssetMgr::Instance();
    // Rules out a layout loaded earlier, which would let the last check pass by itself.
    EXPECT_FALSE(assets.IsCaching(UIMainTab::MineGameLayout) || assets.IsCached(UIMainTab::MineGameLayout));

    Record().MaxMainStageId = 20;
    // Stage 20 is past both limits, 8 for pets and 13 for the mine, but the event names just the
    // pets. The mine's mark therefore stays until the bar is opened again and reads the record
    // afresh.
    Game::SystemUnLockChange::SendEventMessage(Cfg::SystemUnLockType::Pet);
    EXPECT_FALSE(Cell(*bar, UIMainTab::Tab_Pet).mTransLock->GetGameObject().ActiveSelf());
    EXPECT_TRUE(Cell(*bar, UIMainTab::Tab_Mine).mTransLock->GetGameObject().ActiveSelf());
    TapTab(*bar, UIMainTab::Tab_Pet);
    EXPECT_TRUE(Stack().HasWindow<UIPet>());

    // Opened again past the mine's stage: no mark, and the mine game's layout on its way.
    Stack().CloseWindow(bar->WindowName());
    Frame();
    // The pointer is taken anew, as the old bar was closed.
    bar = Open<UIMainTab>();
    ASSERT_NE(bar, nullptr);
    EXPECT_FALSE(Cell(*bar, UIMainTab::Tab_Mine).mTransLock->GetGameObject().ActiveSelf());
    // Either state counts, because the load may finish within the opening frames.
    EXPECT_TRUE(assets.IsCaching(UIMainTab::MineGameLayout) || assets.IsCached(UIMainTab::MineGameLayout));
}

TEST_F(MainTabMenuTest, AFeaturesUnlockQueuesItsFirstPopupOnce)
{
    // Created before the unlocks are sent, so there is a queue for the bar to fill.
    Game::WindowPopupMgr* popups = m_Engine->Singletons().CreateSingleton<Game::WindowPopupMgr>();
    ASSERT_NE(popups, nullptr);
    ASSERT_NE(Open<UIMainTab>(), nullptr);
    // Four features unlock but three popups are expected: Turntable queues none. Comparing the
    // full list also checks the order and catches duplicates.
    for (Cfg::SystemUnLockType type : {Cfg::SystemUnLockType::PremiumMergeCard, Cfg::SystemUnLockType::FirstCharge,
                                       Cfg::SystemUnLockType::PassCard, Cfg::SystemUnLockType::Turntable})
    {
        Game::SystemUnLockChange::SendEventMessage(type);
    }
    std::vector<std::string> queued;
    for (const Game::WindowPopupMgr::QueuedWindow& window : popups->windowQueue)
    {
        queued.push_back(window.WindowName);
    }
    EXPECT_EQ(queued, (std::vector<std::string>{Platform::TypeName<UIAutoMergeAdvPack>(),
                                                Platform::TypeName<UIFirstCharge>(),
                                                Platform::TypeName<UIPassCard>()}));
}

TEST_F(MainTabMenuTest, MenuEntriesOpenTheirWindowsAndCloseTheMenuWhereTheyShould)
{
    struct Case
    {
        const char* entry;
        std::string opened;
        // True for entries whose window opens over the menu, false for those that close the menu.
        bool menuStays;
    };
    const Case cases[] = {
        {"setting", Platform::TypeName<UISetting>(), true},
        {"mail", Platform::TypeName<UIMail>(), true},
        {"ranking", Platform::TypeName<UIProgressRanking>(), false},
        {"deco", Platform::TypeName<UIPlayerDeco>(), false},
        {"power", Platform::TypeName<UIPowerModel>(), false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.entry);
        UIMenu* menu = Open<UIMenu>();
        ASSERT_NE(menu, nullptr);
        EXPECT_FALSE(menu->Comps.mTransDecoLock->GetGameObject().ActiveSelf());
        EXPECT_FALSE(menu->Comps.mTransRankingLock->GetGameObject().ActiveSelf());
        EXPECT_FALSE(menu->Comps.mTransMailLock->GetGameObject().ActiveSelf());
        // Lets the panel finish popping in, so the tap meets the button at its final place and
        // size.
        Seconds(0.3);
        const std::string entry = c.entry;
        // The last branch takes any other name, so a new case needs its own branch here or it taps
        // the power button.
        UIButtonSuper* button = entry == "setting" ? menu->Comps.mBtnSetting
                                : entry == "mail"  ? menu->Comps.mBtnMail
                                : entry == "ranking" ? menu->Comps.mBtnRanking
                                : entry == "deco"  ? menu->Comps.mBtnPlayerDeco
                                                   : menu->Comps.mBtnPower;
        Tap(button->GetGameObject());
        Frames(3);
        EXPECT_TRUE(Stack().HasWindow(c.opened));
        EXPECT_EQ(Stack().HasWindow<UIMenu>(), c.menuStays);
        // Not cleared between cases, so a tip from one entry also fails the cases after it.
        EXPECT_TRUE(tips.empty());
        // Leaving the window opened over the menu comes back to the menu.
        Stack().CloseWindow(c.opened);
        Frame();
        // Where the menu stayed it is closed here, so the next case opens a new one.
        if (c.menuStays)
        {
            EXPECT_TRUE(UniWindowHelper::CheckTopWindowName(Platform::TypeName<UIMenu>()));
            Stack().CloseWindow(Platform::TypeName<UIMenu>());
            Frame();
        }
    }
}

TEST_F(MainTabMenuTest, TheMenusCloseButtonWaitsForThePanelToPopOut)
{
    UIMenu* menu = Open<UIMenu>();
    ASSERT_NE(menu, nullptr);
    Seconds(0.3);
    EXPECT_FLOAT_EQ(menu->Comps.mTransroot->LocalScale().x, 1);
    Platform::GameObject* hit = Tap(menu->Comps.mOBtnClose->GetGameObject());
    // The hit must be the button itself, not a panel lying over it.
    EXPECT_EQ(hit, &menu->Comps.mOBtnClose->GetGameObject());
    Frames(10);  // the back-in ease first swells, then shrinks
    EXPECT_TRUE(Stack().HasWindow<UIMenu>());
    // Shrinking has begun but the window is still on the stack: the tap starts the animation, and
    // the window goes when it ends.
    EXPECT_LT(menu->Comps.mTransroot->LocalScale().x, 1);
    Seconds(0.3);
    EXPECT_FALSE(Stack().HasWindow<UIMenu>());
}

}  // namespace

}  // namespace Ostrand::UI::Testing
