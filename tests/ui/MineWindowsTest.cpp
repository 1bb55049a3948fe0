// The mine's windows over a fixture record with the mine running headless: the hub (locks by
// stage, counts before and after the first board, pickaxes regained while away), the mining screen
// (its layout file, digging by taps on the touch area, the camera given back, the scene kept) and
// the auto-dig picker (tabs, affordable rows, steppers, the VIP card or the secret shop).
#include "WindowFixture.h"

#include <string>
#include <vector>

#include "config/enums/MineType.h"
#include "config/global/CfgCommon.h"
#include "config/global/CfgInitial.h"
#include "core/events/MineEvents.h"
#include "core/events/UIControlEvents.h"
#include "liveops/DataMgrShop.h"
#include "minigames/DataMgrMine.h"
#include "minigames/MineMgr.h"
#include "platform/EventBus.h"
#include "platform/render/Camera.h"
#include "platform/render/SortingGroup.h"
#include "ui/events/UITaskDayMine.h"
#include "ui/growth/UIReSearch.h"
#include "ui/minigames/UIMine.h"
#include "ui/minigames/UIMineGame.h"
#include "ui/minigames/UIMineVip.h"
#include "ui/shop/UISecretShop.h"

namespace Ostrand::UI::Testing
{

namespace
{

using Cfg::PropsType;
using Platform::BigInteger;

// The tests stand beside these stages and not on them: stage 10 locks both entries, 14 opens the
// mine alone and 16 opens the research too.
constexpr int MineStage = 13;
constexpr int ResearchStage = 15;

// Adds a main camera, records tips and auto-dig requests, and puts the account at a stage where
// the mine is open. A test that needs another stage calls Reach before it opens a window.
class MineWindowsTest : public WindowTest
{
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        Platform::GameObject& camera = Platform::GameObject::Create("Main Camera");
        camera.SetTag("MainCamera");
        m_Camera = &camera.AddComponent<Platform::Camera>();
        // The closing test compares the camera with the size and position set here, so the size
        // has to differ from the one the mining screen uses; otherwise a camera that was not given
        // back would go unnoticed.
        m_Camera->OrthographicSize = 9.6f;
        camera.GetTransform().SetLocalPosition({0.5f, 1.5f, -10});
        listeners.Add<Game::ShowCommonTipsEvent>([this](Game::ShowCommonTipsEvent& e)
                                                 { tips.push_back(e.Tips); });
        listeners.Add<Game::MineVipEvent>([this](Game::MineVipEvent& e) { vips.push_back(e); });
        Reach(MineStage + 1);
    }
    void TearDown() override
    {
        // The listeners write into members of this test, so they go before anything else is taken
        // down and could still send events.
        listeners.RemoveAll();
        // The mine scene lies beside the windows, not under them: it goes while the engine runs.
        if (UIMineGame* screen = UIMineGame::Inst())
        {
            // A screen may exist without having made its scene yet, hence the check.
            if (Platform::GameObject* scene = screen->MineScene())
                Platform::GameObject::Destroy(scene);
            // The destruction is carried out while frames run, so it gets two of them before the
            // base fixture ends the engine.
            Frames(2);
        }
        WindowTest::TearDown();
    }

    void Reach(int stage)
    {
        // The current and the highest stage are set together, so a lock gives the same answer
        // whichever of the two it reads.
        Record().MainStageId = stage;
        Record().MaxMainStageId = stage;
    }
    int Held(PropsType kind) { return m_Data->GetPropsNum(kind, 0).ToInt32(); }
    void Set(PropsType kind, int amount)
    {
        // The manager takes changes and not totals, so the difference is sent: going from 30 to 7
        // passes -23. This goes the normal way through the manager, which is why an open hub shows
        // the new number at once.
        m_Data->HandlePropsDelta(kind, BigInteger(amount - Held(kind)), 0, false, Game::PropsDeltaType::None);
    }
    void GiveVipCard()
    {
        // The shop data and its table are both optional on a new account. They are made only when
        // absent, so entries already there are kept, and the card's entry is then set to 1.
        if (!Record().ShopData)
            Record().ShopData.emplace();
        auto& shop = *Record().ShopData;
        if (!shop.Shops)
            shop.Shops.emplace();
        (*shop.Shops)[Game::DataMgrShop::VipCardId] = 1;
    }

    // The mining screen, open with its scene made and its controller started.
    UIMineGame* OpenMine()
    {
        UIMineGame* screen = Open<UIMineGame>();
        if (screen == nullptr)
            return nullptr;
        // The controller and its board come some frames after the window. Tests read the board
        // directly, so they have to open the screen through this helper and not through Open.
        FramesUntil(
            [&]
            { return screen->MineController() != nullptr && screen->MineController()->Board() != nullptr; });
        Frames(2);
        return screen;
    }
    // A finger's tap on a cell of the board, where the touch area lies over it; the dig lands
    // after its delay.
    Platform::GameObject* TapCell(UIMineGame& screen, int column, int index)
    {
        // The cell is turned into a screen position by the controller, so the tap takes the same
        // way as a real finger and depends on where the camera stands. The object that was hit is
        // returned, so a test can tell whether something else lay on top.
        Mine::MineMgr& mine = *screen.MineController();
        Platform::GameObject* hit = Pointer().Tap(mine.CellToScreen(mine.CellOf(column, index)));
        Frame();
        return hit;
    }
    // A label that is missing gives a text that matches no expected value, so the comparison fails
    // with a message and does not crash.
    static std::string TextOf(Platform::Text* text) { return text ? text->GetText() : "<none>"; }

    Platform::Camera* m_Camera = nullptr;
    Platform::ListenerGroup listeners;
    std::vector<std::string> tips;
    // Holds the whole request, as the tests read both the tool and the number of rows from it.
    std::vector<Game::MineVipEvent> vips;
};

// --- The hub ---

TEST_F(MineWindowsTest, TheHubLocksEachEntryUntilItsStageAndOpensWhatItsEntryLeadsTo)
{
    struct Case
    {
        int stage;
        bool mineLocked;
        bool researchLocked;
    };
    // Each step opens one more entry, so a lock tied to the wrong stage fails in at least one
    // case.
    const Case cases[] = {
        {MineStage - 3, true, true}, {MineStage + 1, false, true}, {ResearchStage + 1, false, false}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.stage);
        Reach(c.stage);
        UIMine* hub = Open<UIMine>();
        ASSERT_NE(hub, nullptr);
        ItemMineComps& mine = hub->Comps.mItemMineCompsMine;
        ItemMineReSearch& research = hub->Comps.mItemMineReSearchReSearch;
        // This lock has to stay hidden at all three stages, even when both entries are locked.
        EXPECT_FALSE(hub->Comps.mItemMineFrameLockCompsSystem1Lock.mTransLock->GetGameObject().ActiveSelf());
        const ItemMineFrameLockComps& mineLock = mine.mItemMineFrameLockCompsItemMineFrameLock;
        const ItemMineFrameLockComps& researchLock = research.mItemMineFrameLockCompsItemMineFrameLock;
        EXPECT_EQ(mineLock.mGameObject->ActiveSelf(), c.mineLocked);
        EXPECT_EQ(researchLock.mGameObject->ActiveSelf(), c.researchLocked);
        std::string tip;
        int guide = 0;
        if (c.mineLocked)
        {
            // The lock service fills in the tip for the current stage, and the label must repeat
            // it. The same string is filled again for the research below, so each comparison has
            // to follow its own call.
            ASSERT_TRUE(m_Unlocks->CheckSystemIsLocked(Cfg::SystemUnLockType::Mine, tip, guide));
            EXPECT_EQ(mineLock.mTmpLockTip->GetText(), tip);
            EXPECT_FALSE(tip.empty());
        }
        if (c.researchLocked)
        {
            ASSERT_TRUE(m_Unlocks->CheckSystemIsLocked(Cfg::SystemUnLockType::Research, tip, guide));
            EXPECT_EQ(researchLock.mTmpLockTip->GetText(), tip);
        }
        else
        {
            // No research runs: the still picture shows.
            EXPECT_FALSE(research.mAnimResearch->GetGameObject().ActiveSelf());
            EXPECT_TRUE(research.mTransResearchDanzhu->GetGameObject().ActiveSelf());
        }

        // A locked entry's overlay takes the tap; an open one leads to its window.
        Tap(mine.mBtnGo->GetGameObject());
        // The same tap is made in all cases; whether the window appears within three frames is
        // what tells a locked entry from an open one.
        Frames(3);
        EXPECT_EQ(Stack().HasWindow<UIMineGame>(), !c.mineLocked);
        Stack().CloseWindow(Platform::TypeName<UIMineGame>());
        Tap(research.mBtnGo->GetGameObject());
        Frames(3);
        EXPECT_EQ(Stack().HasWindow<UIReSearch>(), !c.researchLocked);
        Stack().CloseWindow(Platform::TypeName<UIReSearch>());
        // Changing the stage only writes the record, so the hub is closed and opened afresh for
        // each case to read its locks again.
        Stack().CloseWindow(hub->WindowName());
        Frames(2);
    }
}

TEST_F(MineWindowsTest, TheHubCountsTheFirstPickaxesBeforeTheFirstBoardAndTheRegainedOnesAfter)
{
    Reach(ResearchStage + 1);
    Set(PropsType::OreCube, 12);
    UIMine* hub = Open<UIMine>();
    ASSERT_NE(hub, nullptr);
    const int initial = Cfg::Global::TbInitial::Instance()->Data().InitialPickaxe;
    // No pickaxe is held yet, although the label shows the first grant: before the first board
    // exists the hub shows what the first visit will bring, not what is owned.
    EXPECT_EQ(Held(PropsType::Pickaxe), 0);
    EXPECT_EQ(TextOf(hub->Comps.mItemMineCompsMine.mTmpNum), "x" + std::to_string(initial));
    EXPECT_EQ(TextOf(hub->Comps.mItemMineReSearchReSearch.mTmpNum), "x12");
    // Ore that arrives is counted at once.
    Set(PropsType::OreCube, 40);
    EXPECT_EQ(TextOf(hub->Comps.mItemMineReSearchReSearch.mTmpNum), "x40");

    // The first visit makes the board and grants the tools; a few are spent, then a long absence.
    UIMineGame* screen = OpenMine();
    ASSERT_NE(screen, nullptr);
    Stack().CloseWindow(screen->WindowName());
    Stack().CloseWindow(hub->WindowName());
    Frames(2);
    // The first visit has to have made this data, since the recovery time is written into it
    // below.
    ASSERT_TRUE(Record().MineData && Record().MineData->TileMapData);
    Set(PropsType::Pickaxe, 3);
    // A moment this far back makes the time away long enough to refill from 3 up to the maximum.
    Record().MineData->TileMapData->recoveryTime = 1;

    hub = Open<UIMine>();
    ASSERT_NE(hub, nullptr);
    auto* mine = dynamic_cast<Game::DataMgrMine*>(m_Data);
    ASSERT_NE(mine, nullptr);
    // Opening the hub is what credits the pickaxes. The held amount is checked beside the label,
    // as a label alone could show a number that was not granted.
    EXPECT_EQ(Held(PropsType::Pickaxe), mine->GetMineMaxPickax());
    EXPECT_EQ(TextOf(hub->Comps.mItemMineCompsMine.mTmpNum), "x" + std::to_string(mine->GetMineMaxPickax()));
}

// --- The mining screen ---

TEST_F(MineWindowsTest, TheMiningScreenBindsItsLayoutFileAndDigsWhereTheFingerTaps)
{
    UIMineGame* screen = OpenMine();
    ASSERT_NE(screen, nullptr);
    UIMineGameComps& hud = screen->Comps;
    // The layout file's tree, not the flat build: the tool buttons carry the parts the controller reads.
    for (Platform::EventTriggerListener* tool : {hud.mEventTdrill, hud.mEventTpickax, hud.mEventTbmob})
    {
        // The paths are looked up by name under each button, so a part renamed or moved in the
        // layout file makes this fail.
        ASSERT_NE(tool, nullptr);
        for (const char* part : {"Select", "Image", "Ad", "Ad/count", "Ad/box/count"})
            EXPECT_NE(tool->GetTransform().Find(part), nullptr) << part;
    }
    // The pickaxe is the tool chosen at the start, which the first dig below relies on.
    EXPECT_TRUE(hud.mEventTpickax->GetTransform().Find("Select")->GetGameObject().ActiveSelf());
    EXPECT_FALSE(hud.mTransvipGray->GetGameObject().ActiveSelf());
    EXPECT_FALSE(hud.mBtnvipStop->GetGameObject().ActiveSelf());
    auto* sorting = screen->MineScene()->GetComponent<Platform::SortingGroup>();
    ASSERT_NE(sorting, nullptr);
    // The scene is sorted one step below the effect canvas, so the board is drawn behind it. The
    // effective order is compared, because that is the one the canvas is drawn with.
    EXPECT_EQ(sorting->SortingOrder, hud.mCanvasCanvasEffect->EffectiveSortingOrder() - 1);
    EXPECT_EQ(TextOf(hud.mTmpBtnPickMaxText), "X30");
    EXPECT_EQ(screen->PickCnt.ToInt32(), 30);

    // The ore cell: the tap reaches the touch area over the board, the pickaxe shown goes at once.
    Mine::MineMgr& mine = *screen->MineController();
    // Hitting the touch area proves that no other control covers the board at this cell. The
    // pickaxe is paid for at the tap, 30 to 29, and the held amount, the label and PickCnt must
    // agree on it.
    EXPECT_EQ(TapCell(*screen, 1, 5), &hud.mEventTMineArea->GetGameObject());
    EXPECT_EQ(Held(PropsType::Pickaxe), 29);
    EXPECT_EQ(TextOf(hud.mTmpBtnPickMaxText), "X29");
    EXPECT_EQ(screen->PickCnt.ToInt32(), 29);
    // The dig lands after a delay, so the emptied cell and its 30 ore can be checked only now,
    // unlike the pickaxe count.
    Seconds(0.5);
    EXPECT_EQ(mine.Board()->DataList[1][5].cellType, static_cast<int>(Cfg::MineType::Empty));
    EXPECT_EQ(Held(PropsType::OreCube), 30);

    // The drill is chosen on its button and spent on the next tap.
    Tap(hud.mEventTdrill->GetGameObject());
    EXPECT_EQ(mine.SelectedTool(), Mine::MineMgr::Tool::Drill);
    EXPECT_TRUE(hud.mEventTdrill->GetTransform().Find("Select")->GetGameObject().ActiveSelf());
    TapCell(*screen, 2, 3);
    // One drill is spent from the three granted on the first visit.
    EXPECT_EQ(Held(PropsType::Drill), 2);
    EXPECT_EQ(TextOf(hud.mTmpBtnDrillText), "X2");
}

TEST_F(MineWindowsTest, ClosingGivesTheCameraBackStopsAutoDigAndReopeningShowsTheSameBoard)
{
    // Taken before the screen opens, because opening it changes the camera; this is the state the
    // closing must bring back.
    const float size = m_Camera->OrthographicSize;
    const Platform::Vector3 at = m_Camera->GetTransform().LocalPosition();
    // Without the card the picker's start button leads to the shop and no run would begin.
    GiveVipCard();
    UIMineGame* screen = OpenMine();
    ASSERT_NE(screen, nullptr);
    Mine::MineMgr* mine = screen->MineController();
    EXPECT_NE(m_Camera->OrthographicSize, size);

    // Auto-dig from the picker, then the screen closes mid-run.
    Tap(screen->Comps.mBtnvip->GetGameObject());
    Frames(3);
    UIMineVip* picker = Stack().GetWindow<UIMineVip>();
    ASSERT_NE(picker, nullptr);
    // Tab 1 is the pickaxe, the tool selected on the screen when the picker was opened.
    EXPECT_EQ(picker->SelectIndex(), 1);
    Tap(picker->Comps.mBtnresearch->GetGameObject());
    Frames(3);
    ASSERT_EQ(vips.size(), 1u);
    EXPECT_EQ(vips[0].PropsType, PropsType::Pickaxe);
    EXPECT_FALSE(Stack().HasWindow<UIMineVip>());
    Seconds(1.5);
    EXPECT_TRUE(mine->IsAutoWork);
    EXPECT_TRUE(screen->Comps.mBtnvipStop->GetGameObject().ActiveSelf());
    // Read while the run goes on, so the board may still move a little before the close takes
    // hold.
    const int depth = mine->Board()->Row;

    Stack().CloseWindow(screen->WindowName());
    Frames(2);
    // The controller is read after the window has closed, which works because the scene is
    // switched off and not destroyed.
    EXPECT_FALSE(mine->IsAutoWork);
    EXPECT_FLOAT_EQ(m_Camera->OrthographicSize, size);
    EXPECT_EQ(m_Camera->GetTransform().LocalPosition(), at);
    EXPECT_FALSE(screen->MineScene()->ActiveSelf());
    // Time passes while the screen is closed; a run that went on in the background would dig
    // several rows and break the upper bound below.
    Seconds(3.0);

    // The same window and scene come back with the board where the run stopped.
    ASSERT_EQ(OpenMine(), screen);
    EXPECT_EQ(screen->MineController(), mine);
    EXPECT_TRUE(screen->MineScene()->ActiveSelf());
    // The depth may not shrink, and it may have grown by one row at most, the allowance for
    // progress between the reading and the close.
    EXPECT_GE(mine->Board()->Row, depth);
    EXPECT_LE(mine->Board()->Row, depth + 1);
    EXPECT_NE(m_Camera->OrthographicSize, size);
}

TEST_F(MineWindowsTest, TheExitAndQuestButtonsLeadOutOfTheScreen)
{
    int unloads = 0;
    listeners.Add<Game::UnloadMineSceneInvoke>([&](Game::UnloadMineSceneInvoke&) { ++unloads; });
    UIMineGame* screen = OpenMine();
    ASSERT_NE(screen, nullptr);
    Tap(screen->Comps.mBtnQuest->GetGameObject());
    // The quest window opens over the mine, which has to remain open below it for the exit button
    // to be tapped afterwards.
    Frames(3);
    EXPECT_TRUE(Stack().HasWindow<UITaskDayMine>());
    Stack().CloseWindow(Platform::TypeName<UITaskDayMine>());
    Frames(2);
    Tap(screen->Comps.mBtnexit->GetGameObject());
    Frames(2);
    EXPECT_FALSE(Stack().HasWindow<UIMineGame>());
    // The exit both closes the window and asks for the scene to be unloaded; the count makes sure
    // it asks once.
    EXPECT_EQ(unloads, 1);
}

// --- The auto-dig picker ---

TEST_F(MineWindowsTest, ThePickerOffersTheRowsTheHeldToolsPayForAndStepsWithinThem)
{
    auto& common = const_cast<Cfg::Global::CfgCommon&>(Cfg::Global::TbCommon::Instance()->Data());
    // The rows on offer are the tools held divided by the cost of a row, rounded down. With 7
    // drills at 2 each that is 3 rows for 6 drills, 1 bomb at 2 pays for none, and 10 pickaxes at
    // 3 each give 3 rows for 9.
    common.MineAutoCostDrill = 2;
    common.MineAutoCostBomb = 2;
    common.MineAutoCostPickaxe = 3;
    GiveVipCard();
    Set(PropsType::Drill, 7);
    Set(PropsType::Bomb, 1);
    Set(PropsType::Pickaxe, 10);

    struct Step
    {
        const char* name;
        // A pointer to a member, so a step can name its button before any window exists; it is
        // applied to the open picker later.
        UIButtonSuper* UIMineVipComps::*button;
        const char* field;
        const char* amount;
    };
    struct Case
    {
        PropsType opened;
        int tab;
        // Rows chosen and rows affordable, with the tools that the chosen rows use up in the next
        // field.
        const char* field;
        const char* amount;
        std::vector<Step> steps;
        const char* startTip;  // null: the run starts
    };
    // The drill case runs into both ends: from 2 rows, adding 10 stops at 3, and taking 10 from 3
    // stops at 0. Starting with 0 of 3 rows chosen gives the depth tip, while the bomb, with no
    // row affordable, gives the tip about missing tools. Gold is no tool, so the picker falls back
    // to the pickaxe tab.
    const Case cases[] = {
        {PropsType::Drill,
         0,
         "3/3",
         "x6",
         {{"sub1", &UIMineVipComps::mBtnSub1, "2/3", "x4"},
          {"add10", &UIMineVipComps::mBtnAdd10, "3/3", "x6"},
          {"add1", &UIMineVipComps::mBtnAdd1, "3/3", "x6"},
          {"sub10", &UIMineVipComps::mBtnSub10, "0/3", "x0"},
          {"sub1", &UIMineVipComps::mBtnSub1, "0/3", "x0"}},
         UIMineVip::NoDepthTip},
        {PropsType::Bomb,
         2,
         "0/0",
         "x0",
         {{"add1", &UIMineVipComps::mBtnAdd1, "0/0", "x0"}},
         UIMineVip::NoPropsTip},
        {PropsType::Gold, 1, "3/3", "x9", {{"sub1", &UIMineVipComps::mBtnSub1, "2/3", "x6"}}, nullptr},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(static_cast<int>(c.opened));
        tips.clear();
        vips.clear();
        UIMineVip* picker = Open<UIMineVip>({c.opened});
        ASSERT_NE(picker, nullptr);
        UIMineVipComps& v = picker->Comps;
        EXPECT_EQ(picker->SelectIndex(), c.tab);
        const std::vector<Platform::Text*> amounts = {v.mTmpBtnDrillText, v.mTmpBtnPickMaxText,
                                                      v.mTmpBtnBmobText};
        const std::vector<Platform::RectTransform*> marks = {v.mTransdrillSelect, v.mTranspickaxSelect,
                                                             v.mTransbmobSelect};
        for (int i = 0; i < 3; ++i)
        {
            EXPECT_EQ(marks[size_t(i)]->GetGameObject().ActiveSelf(), i == c.tab) << i;
            // Only the chosen tab shows what the run will use; the texts of the other two are
            // empty and not zero.
            EXPECT_EQ(amounts[size_t(i)]->GetText(), i == c.tab ? c.amount : "") << i;
        }
        EXPECT_EQ(v.mInputNum->GetText(), c.field);
        EXPECT_EQ(v.mTmptip->GetText(),
                  Game::L10nHelper::ToLaunguageTxt(UIMineVip::Tabs()[size_t(c.tab)].HintTextId));
        for (const Step& s : c.steps)
        {
            SCOPED_TRACE(s.name);
            Tap((v.*s.button)->GetGameObject());
            EXPECT_EQ(v.mInputNum->GetText(), s.field);
            EXPECT_EQ(amounts[size_t(c.tab)]->GetText(), s.amount);
        }
        Tap(v.mBtnresearch->GetGameObject());
        Frames(2);
        // A refused start leaves the picker open, so it has to be closed here before the next
        // case. A start that is accepted closes it by itself.
        if (c.startTip != nullptr)
        {
            EXPECT_EQ(tips, std::vector<std::string>{c.startTip});
            EXPECT_TRUE(vips.empty());
            EXPECT_TRUE(Stack().HasWindow<UIMineVip>());
            Stack().CloseWindow(picker->WindowName());
            Frames(2);
        }
        else
        {
            EXPECT_TRUE(tips.empty());
            ASSERT_EQ(vips.size(), 1u);
            // Three rows less the one taken off. The request carries rows and not pickaxes, so it
            // is 2 and not the 6 shown beside the tool.
            EXPECT_EQ(vips[0].Line, 2);
            EXPECT_EQ(vips[0].PropsType, PropsType::Pickaxe);
            EXPECT_FALSE(Stack().HasWindow<UIMineVip>());
        }
    }
}

TEST_F(MineWindowsTest, ThePickerSwitchesTabsAndWithoutTheVipCardLeadsToTheSecretShop)
{
    // The mine is opened first for two reasons: its first visit grants the 30 pickaxes counted
    // below, and the last step must show that this screen closes as well.
    UIMineGame* screen = OpenMine();
    ASSERT_NE(screen, nullptr);
    Set(PropsType::Drill, 4);
    Set(PropsType::Bomb, 2);
    UIMineVip* picker = Open<UIMineVip>({PropsType::Pickaxe});
    ASSERT_NE(picker, nullptr);
    // Lowers the choice to 29 of 30. The pickaxe tab comes last in the loop and must read 30/30
    // again, which proves that the choice was reset and not remembered.
    Tap(picker->Comps.mBtnSub1->GetGameObject());
    // Another tab recomputes the rows and chooses them all again.
    struct Tab
    {
        Platform::Button* UIMineVipComps::*button;
        int index;
        const char* field;
    };
    // One tool pays for one row here, so 4 drills give 4/4 and 2 bombs give 2/2.
    for (const Tab& t :
         {Tab{&UIMineVipComps::mOBtndrill, 0, "4/4"}, Tab{&UIMineVipComps::mOBtnbmob, 2, "2/2"},
          Tab{&UIMineVipComps::mOBtnpickax, 1, "30/30"}})
    {
        Tap((picker->Comps.*t.button)->GetGameObject());
        EXPECT_EQ(picker->SelectIndex(), t.index);
        EXPECT_EQ(picker->Comps.mInputNum->GetText(), t.field);
    }
    // No card was given in this test, so the same button that starts a run elsewhere sends no
    // request, closes both mine windows and opens the shop.
    Tap(picker->Comps.mBtnresearch->GetGameObject());
    Frames(3);
    EXPECT_TRUE(vips.empty());
    EXPECT_FALSE(Stack().HasWindow<UIMineVip>());
    EXPECT_FALSE(Stack().HasWindow<UIMineGame>());
    ASSERT_TRUE(Stack().HasWindow<UISecretShop>());
    // The page is passed as the shop's first argument. The fallback of -1 makes a missing argument
    // fail the comparison.
    EXPECT_EQ(Stack().GetWindow<UISecretShop>()->UserDatas().Get<int>(0, -1), UIMineVip::SecretShopPage);
}

}  // namespace

}  // namespace Ostrand::UI::Testing
