// The main screen's skills bar over a fixture record: the site layout by opened, bought and
// ad-locked sites, taps through the raycaster on locked, empty and equipped sites, the auto switch
// with its device key, the masks over the battle's skill timers, and the ad site bought through the
// ad prompt.
#include "WindowFixture.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "battle/BattleMgr.h"
#include "config/battle/CfgSkill.h"
#include "config/global/CfgCommon.h"
#include "core/data/LocalDataMgr.h"
#include "core/events/BattleEvents.h"
#include "core/events/CombineEvents.h"
#include "core/events/GrowthEvents.h"
#include "core/events/UIControlEvents.h"
#include "core/l10n/L10nHelper.h"
#include "game/BattleInputAdapter.h"
#include "platform/EventBus.h"
#include "progression/ShardLevels.h"
#include "ui/shell/UICommAdTip.h"
#include "ui/shell/UIMain.h"
#include "ui/shell/UniWindowHelper.h"

namespace Ostrand::UI::Testing
{

namespace
{

constexpr int SkillAdId = 26;
// The ad rows of the ad sites in order; another ad row stands for a second site's own.
constexpr std::array<int, 2> AdIds = {SkillAdId, 25};

class MainScreenSkillsTest : public WindowTest
{
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        listeners.Add<Game::ShowCommonTipsEvent>([this](Game::ShowCommonTipsEvent& e) { tips.push_back(e.Tips); });
        listeners.Add<Game::OpenMainTabUIEvent>(
            [this](Game::OpenMainTabUIEvent& e) { tabs.push_back({e.Index, e.SubIndex}); });
        listeners.Add<Battle::SkillInvokeEvent>([this](Battle::SkillInvokeEvent& e) { casts.push_back(e.Index); });
        listeners.Add<Battle::SkillAutoSwtichEvent>(
            [this](Battle::SkillAutoSwtichEvent& e) { switches.push_back(e.Open); });
        common = &const_cast<Cfg::Global::CfgCommon&>(Cfg::Global::TbCommon::Instance()->Data());
        battle = m_Engine->Singletons().CreateSingleton<Battle::BattleMgr>(0);
        battle->Data = std::make_shared<Battle::BattleData>();
        Record().SkillData.emplace();
        Record().EquipData.emplace();
    }
    void TearDown() override
    {
        listeners.RemoveAll();
        WindowTest::TearDown();
    }

    // S opened sites, the ad rows (each after stage site `front`), of which the first `bought` are
    // paid for, and the skill feature open from stage 4 on.
    void Layout(int opened, std::vector<int> fronts, int bought, bool skillsOpen)
    {
        Record().MaxMainStageId = skillsOpen ? 30 : 1;
        Record().SkillData->UnlockedSkillSiteCount = opened;
        common->SkillSiteAdLockCfgs.clear();
        for (int front : fronts)
        {
            Cfg::LockCfg row;
            row.FrontId = front;
            row.LockType = Cfg::LockType::Ad;
            row.LockParams = {AdIds[common->SkillSiteAdLockCfgs.size()]};
            common->SkillSiteAdLockCfgs.push_back(row);
        }
        Record().AdData.emplace();
        Record().AdData->SeeTotals.emplace();
        for (int i = 0; i < bought; ++i)
        {
            (*Record().AdData->SeeTotals)[AdIds[std::size_t(i)]] = 1;
        }
    }

    BtnSkillComps& Cell(UIMain& main, int site) { return main.Comps.mBtnSkillCompsSkillList[std::size_t(site)]; }
    static bool Shows(const Platform::Component* node)
    {
        return node != nullptr && node->GetGameObject().ActiveInHierarchy();
    }

    // A site as it shows: 'E' equipped, '_' empty, 'A' ad-locked with the hint's ad background, 'a'
    // ad-locked without it, 'L' locked.
    static char Look(BtnSkillComps& cell)
    {
        const int buttons = Shows(cell.mOBtnNormal) + Shows(cell.mOBtnEmpty) + Shows(cell.mOBtnLocked);
        if (buttons != 1)
        {
            return '?';
        }
        if (Shows(cell.mOBtnNormal))
        {
            return 'E';
        }
        if (Shows(cell.mOBtnEmpty))
        {
            return '_';
        }
        if (!Shows(cell.mTransAdLock))
        {
            return 'L';
        }
        return Shows(cell.mLockTipsCompsAdTips.mTransAdbg) ? 'A' : 'a';
    }
    std::string Looks(UIMain& main)
    {
        std::string looks;
        for (int site = 0; site < UIMainComps::SiteCount; ++site)
        {
            looks += Look(Cell(main, site));
        }
        return looks;
    }

    // A tap on a site's shown button; the plain buttons report the click at once.
    void TapSite(UIMain& main, int site)
    {
        BtnSkillComps& cell = Cell(main, site);
        Platform::Button* shown = Shows(cell.mOBtnNormal)  ? cell.mOBtnNormal
                                  : Shows(cell.mOBtnEmpty) ? cell.mOBtnEmpty
                                                           : cell.mOBtnLocked;
        EXPECT_EQ(Tap(shown->GetGameObject()), &shown->GetGameObject()) << "site " << site;
    }

    int AutoKey() { return Game::LocalDataMgr::Instance()->GetInt(UIMain::AutoSkillKey, 0, false); }

    std::string StageTip(int number)
    {
        return Game::ShardLevels::StageTip(common->SkillSiteUnlockStageIds[std::size_t(number)]);
    }
    std::string FeatureTip(Cfg::SystemUnLockType type)
    {
        return Game::ShardLevels::FeatureLockTip(type);
    }

    Platform::ListenerGroup listeners;
    std::vector<std::string> tips;
    std::vector<std::pair<int, int>> tabs;
    std::vector<int> casts;
    std::vector<bool> switches;
    Cfg::Global::CfgCommon* common = nullptr;
    Battle::BattleMgr* battle = nullptr;
};

TEST_F(MainScreenSkillsTest, SitesShowTheirLayoutAndTheirTapsAskForTheRightUnlock)
{
    struct Case
    {
        const char* name;
        int opened;
        std::vector<int> fronts;
        int bought;
        bool skillsOpen;
        std::vector<int> using_;
        const char* looks;
        // (site, tip) of the locked sites' taps: a stage-unlock number, or -1 for the skill
        // feature's lock tip; then the ad sites whose tap opens the ad prompt.
        std::vector<std::pair<int, int>> tips;
        std::vector<int> prompts;
    };
    const Case cases[] = {
        // Sites 2 and 3 are for ads, only site 2 offers one; the stage sites beyond ask for
        // stage-unlock numbers 2 and 3.
        {"S2 T2 U0", 2, {2, 2}, 0, true, {1, 0, 0, 0, 0, 0}, "E_AaLLE_", {{4, 2}, {5, 3}}, {2, 3}},
        // The feature locked with two sites on record: those two are locked by the feature and not
        // taken for ad sites; the ad site after them waits for its stage site.
        {"skills locked", 2, {5}, 0, false, {1, 2, 0, 0, 0, 0}, "LLaLLLE_",
         {{0, -1}, {1, -1}, {2, 4}, {3, 2}, {4, 3}, {5, 4}}, {}},
        {"all open", 5, {5}, 1, true, {1, 2, 3, 4, 5, 6}, "EEEEEEE_", {}, {}},
        // One of two ad sites bought: it is open, the next one offers the ad.
        {"S1 T2 U1", 1, {1, 1}, 1, true, {1, 2, 3, 0, 0, 0}, "EEALLLE_", {{3, 1}, {4, 2}, {5, 3}}, {2}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        Layout(c.opened, c.fronts, c.bought, c.skillsOpen);
        Record().SkillData->UsingSkillIds = c.using_;
        Record().EquipData->UsingWeaponId = 1;
        Record().EquipData->UsingArmorId = 0;
        UIMain* main = Open<UIMain>();
        ASSERT_NE(main, nullptr);
        EXPECT_EQ(Looks(*main), c.looks);

        for (const auto& [site, number] : c.tips)
        {
            SCOPED_TRACE(site);
            tips.clear();
            TapSite(*main, site);
            ASSERT_EQ(tips.size(), 1u);
            EXPECT_EQ(tips[0], number < 0 ? FeatureTip(Cfg::SystemUnLockType::Skill) : StageTip(number));
        }
        for (int site : c.prompts)
        {
            SCOPED_TRACE(site);
            tips.clear();
            TapSite(*main, site);
            ASSERT_TRUE(FramesUntil([&] { return Stack().HasWindow<UICommAdTip>(); }));
            const UICommAdTip* prompt = Stack().GetWindow<UICommAdTip>();
            EXPECT_EQ(prompt->Requester(), static_cast<const IAdAction*>(main));
            ASSERT_NE(prompt->AdConfig(), nullptr);
            EXPECT_EQ(prompt->AdConfig()->Id, AdIds[std::size_t(site - c.opened)]);
            EXPECT_TRUE(tips.empty());
            UniWindowHelper::CloseWindow<UICommAdTip>();
            Frames(2);
        }
        // The badge and the hint of an ad site show only once the stage site it follows is open.
        for (int site = 0; site < 6; ++site)
        {
            BtnSkillComps& cell = Cell(*main, site);
            if (Shows(cell.mTransAdLock))
            {
                const bool frontOpen = c.fronts[std::size_t(site - c.opened)] - 1 < c.opened;
                EXPECT_EQ(cell.mLockTipsCompsAdTips.mGameObject->ActiveInHierarchy(), frontOpen) << site;
                EXPECT_EQ(cell.mRedPointCompsRedPoint.mGameObject->ActiveInHierarchy(), frontOpen) << site;
            }
        }
        EXPECT_TRUE(casts.empty());
        EXPECT_TRUE(tabs.empty());
        UniWindowHelper::CloseWindow<UIMain>();
        Frames(2);
    }
}

TEST_F(MainScreenSkillsTest, EquippedSitesCastAndEmptySitesOpenTheLeaderHubOnlyOnAMainStage)
{
    Layout(3, {5}, 0, true);
    Record().SkillData->UsingSkillIds = {4, 0, 6, 0, 0, 0};
    Record().EquipData->UsingWeaponId = 0;
    Record().EquipData->UsingArmorId = 2;
    UIMain* main = Open<UIMain>();
    ASSERT_NE(main, nullptr);
    ASSERT_EQ(Looks(*main), "E_EaLL_E");

    // Frames and mask colours by rarity: skill 4 is rare, skill 6 epic, armor 2 common.
    struct Rarity
    {
        int site;
        int rarity;
        Platform::Color mask;
    };
    for (const Rarity& f : {Rarity{0, 3, Platform::Color::FromBytes(0x4E, 0xF0, 0xFF)},
                            Rarity{2, 4, Platform::Color::FromBytes(0xFA, 0x6B, 0xFF)},
                            Rarity{7, 1, Platform::Color::FromBytes(0xFF, 0xFF, 0xFE)}})
    {
        SCOPED_TRACE(f.site);
        BtnSkillComps& cell = Cell(*main, f.site);
        ASSERT_TRUE(FramesUntil([&] { return cell.mImgCD->GetSprite() != nullptr; }));
        const std::string path = UIMain::SkillFramePaths[std::size_t(f.rarity - 1)];
        EXPECT_EQ(path, "Assets/Res/Textures/UI/Level_Main_line/box_skill_activate_" + std::to_string(f.rarity) + ".png");
        for (Platform::Image* image : {cell.mImgNormal, cell.mImgActiveBg, cell.mImgCD})
        {
            EXPECT_EQ(image->GetSprite()->Path, path);
        }
        const Platform::Color color = cell.mImgActiveMask->GetColor();
        EXPECT_FLOAT_EQ(color.r, f.mask.r);
        EXPECT_FLOAT_EQ(color.g, f.mask.g);
        EXPECT_FLOAT_EQ(color.b, f.mask.b);
        EXPECT_FLOAT_EQ(color.a, 0.7f);
    }
    ASSERT_TRUE(FramesUntil([&] { return Cell(*main, 2).mImgCDIcon->GetSprite() != nullptr; }));
    const Cfg::Battle::CfgSkill* epic = Cfg::Battle::TbSkill::Instance()->GetOrDefault(6);
    EXPECT_EQ(Cell(*main, 2).mImgNormalIcon->GetSprite()->Path, epic->IconPath);
    EXPECT_EQ(Cell(*main, 2).mImgCDIcon->GetSprite()->Path, epic->GrayIconPath);

    TapSite(*main, 2);
    TapSite(*main, 0);
    TapSite(*main, 7);  // the armor site casts nothing
    EXPECT_EQ(casts, (std::vector<int>{2, 0}));

    TapSite(*main, 1);
    TapSite(*main, 6);
    EXPECT_EQ(tabs, (std::vector<std::pair<int, int>>{{2, 1}, {2, 0}}));
    battle->Data->CurStageType = Cfg::StageType::Gem;
    TapSite(*main, 1);
    TapSite(*main, 6);
    EXPECT_EQ(tabs.size(), 2u);

    // Refreshed many times, a site's button still calls its handler once per tap.
    for (int i = 0; i < 3; ++i)
    {
        Game::UsingEquipChangeEvent::SendEventMessage();
    }
    casts.clear();
    TapSite(*main, 0);
    EXPECT_EQ(casts, std::vector<int>{0});

    // A skill placed on an empty site: the site casts from the next refresh on.
    Record().SkillData->UsingSkillIds[1] = 3;
    Game::UsingSkillChangeEvent::SendEventMessage(1, 3);
    EXPECT_EQ(Looks(*main), "EEEaLL_E");
    casts.clear();
    TapSite(*main, 1);
    EXPECT_EQ(casts, std::vector<int>{1});
}

TEST_F(MainScreenSkillsTest, TheAutoButtonKeepsItsSettingOnTheDeviceAndSwitchesOnlyWhenSkillsAreOpen)
{
    for (const bool skillsOpen : {true, false})
    {
        SCOPED_TRACE(skillsOpen);
        Layout(2, {5}, 0, skillsOpen);
        Game::LocalDataMgr::Instance()->SetInt(UIMain::AutoSkillKey, 0, false);
        switches.clear();
        UIMain* main = Open<UIMain>();
        ASSERT_NE(main, nullptr);
        UIMainComps& c = main->Comps;
        EXPECT_EQ(Shows(c.mTransAutoLock), !skillsOpen);
        EXPECT_FALSE(Shows(c.mTransAutoActive));
        EXPECT_EQ(switches, skillsOpen ? std::vector<bool>{false} : std::vector<bool>{});

        switches.clear();
        Tap(c.mBtnAuto->GetGameObject());
        Frame();
        EXPECT_EQ(AutoKey(), 1);
        EXPECT_EQ(Shows(c.mTransAutoActive), skillsOpen);
        EXPECT_EQ(Shows(c.mTransAutoActiveTxt), skillsOpen);
        Tap(c.mBtnAuto->GetGameObject());
        Frame();
        EXPECT_EQ(AutoKey(), 0);
        EXPECT_FALSE(Shows(c.mTransAutoActive));
        EXPECT_EQ(switches, skillsOpen ? (std::vector<bool>{true, false}) : std::vector<bool>{});
        UniWindowHelper::CloseWindow<UIMain>();
        Frames(2);
    }
    // Stored on, the next open switches automatic casting on.
    Layout(2, {5}, 0, true);
    Game::LocalDataMgr::Instance()->SetInt(UIMain::AutoSkillKey, 1, false);
    switches.clear();
    UIMain* main = Open<UIMain>();
    ASSERT_NE(main, nullptr);
    EXPECT_TRUE(Shows(main->Comps.mTransAutoActive));
    EXPECT_EQ(switches, std::vector<bool>{true});
}

TEST_F(MainScreenSkillsTest, MasksFollowTheBattlesSkillTimersAndAZeroLengthShowsFullOnce)
{
    Layout(3, {5}, 0, true);
    Record().SkillData->UsingSkillIds = {1, 2, 0, 0, 0, 0};
    UIMain* main = Open<UIMain>();
    ASSERT_NE(main, nullptr);
    Game::BattleInputAdapter player;
    auto timed = std::make_shared<Battle::Skill>();
    timed->Cfg = Cfg::Battle::TbSkill::Instance()->GetOrDefault(1);
    timed->Player = &player;
    ASSERT_GT(timed->Duration(), 0);
    ASSERT_GT(timed->Cd(), 0);
    Cfg::Battle::CfgSkill instant = *Cfg::Battle::TbSkill::Instance()->GetOrDefault(2);
    instant.EffectDelay = 0;
    instant.Duration = 0;
    instant.EffectFade = 0;
    auto zero = std::make_shared<Battle::Skill>();
    zero->Cfg = &instant;  // no player: no cooldown length either
    battle->Skills().UsingSkills[0] = timed;
    battle->Skills().UsingSkills[1] = zero;
    BtnSkillComps& site = Cell(*main, 0);

    timed->DurationTimer = timed->Duration() * 0.25f;
    Frame();
    EXPECT_TRUE(Shows(site.mTransActive));
    EXPECT_FALSE(Shows(site.mOBtnNormal));
    EXPECT_NEAR(site.mImgActiveMask->FillAmount(), 0.75f, 1e-5f);
    timed->DurationTimer = -0.5f;  // neither running nor over: nothing changes
    Frame();
    EXPECT_TRUE(Shows(site.mTransActive));
    timed->DurationTimer = -1;
    timed->CDTimer = timed->Cd() * 0.5f;
    Frame();
    EXPECT_FALSE(Shows(site.mTransActive));
    EXPECT_TRUE(Shows(site.mOBtnNormal));
    EXPECT_TRUE(Shows(site.mTransCD));
    EXPECT_NEAR(site.mImgCDMask->FillAmount(), 0.5f, 1e-5f);
    timed->CDTimer = -1;
    Frame();
    EXPECT_FALSE(Shows(site.mTransCD));
    EXPECT_EQ(Looks(*main).substr(0, 2), "EE");

    Game::Testing::LogCapture log;
    zero->DurationTimer = 0.1f;
    zero->CDTimer = 0.1f;
    Frames(5);
    BtnSkillComps& instantSite = Cell(*main, 1);
    EXPECT_TRUE(Shows(instantSite.mTransActive));
    EXPECT_FLOAT_EQ(instantSite.mImgActiveMask->FillAmount(), 1);
    EXPECT_FLOAT_EQ(instantSite.mImgCDMask->FillAmount(), 1);
    EXPECT_EQ(log.Count(Platform::LogType::Error, "Skill site 1:"), 2);
    EXPECT_EQ(log.Count(Platform::LogType::Error, "Skill site"), 2);
    battle->Skills().UsingSkills = {};
}

TEST_F(MainScreenSkillsTest, TheAdSiteIsBoughtThroughTheAdPromptAndOpensOnTheRecord)
{
    Layout(2, {2}, 0, true);
    Record().ShopData.emplace();
    Record().ShopData->ShopTimes.emplace();
    (*Record().ShopData->ShopTimes)[1030] = 1;  // no ads: the prompt grants at once
    UIMain* main = Open<UIMain>();
    ASSERT_NE(main, nullptr);
    ASSERT_EQ(Looks(*main), "__ALLL__");

    TapSite(*main, 2);
    ASSERT_TRUE(FramesUntil([&] { return Stack().HasWindow<UICommAdTip>(); }));
    UICommAdTip* prompt = Stack().GetWindow<UICommAdTip>();
    Tap(prompt->Comps.mBtnGet->GetGameObject());
    ASSERT_TRUE(FramesUntil([&] { return !Stack().HasWindow<UICommAdTip>(); }));

    ASSERT_TRUE(Record().AdData->SeeTotals);
    EXPECT_EQ(Record().AdData->SeeTotals->at(SkillAdId), 1);
    EXPECT_EQ(Looks(*main), "___LLL__");
    // Now an open site: its tap leads to the leader hub.
    TapSite(*main, 2);
    EXPECT_EQ(tabs, (std::vector<std::pair<int, int>>{{2, 1}}));
}

}  // namespace

}  // namespace Ostrand::UI::Testing
