// The pet tab and the pet information over a fixture record: slot layouts from the site count and the
// ad rules, putting on, taking off and ready-up, upgrade all, the tutorial's best pet, and the
// information window's levels, buttons, browsing and read-only tip, driven by taps and ticks.

#include <string>
#include <vector>

#include "WindowFixture.h"
#include "config/global/CfgCommon.h"
#include "config/global/CfgProps.h"
#include "config/pet/CfgPet.h"
#include "core/events/GrowthEvents.h"
#include "core/events/StatsEvents.h"
#include "core/events/UIControlEvents.h"
#include "core/l10n/L10nHelper.h"
#include "platform/EventBus.h"
#include "platform/Format.h"
#include "platform/Log.h"
#include "progression/DataMgrPet.h"
#include "ui/hero/UIPet.h"
#include "ui/hero/UIPetInfo.h"
#include "ui/hero/UIPropUpGradle.h"
#include "ui/shell/UICommAdTip.h"

namespace Ostrand::UI::Testing
{

using Platform::BigInteger;
using Platform::GameObject;

namespace
{

bool Shown(const Platform::Component* part) { return part != nullptr && part->GetGameObject().ActiveInHierarchy(); }
bool Shown(const GameObject* node) { return node != nullptr && node->ActiveInHierarchy(); }
std::string Text(int id) { return Game::L10nHelper::GetLanguage(id); }
constexpr int PetAdId = 27;

}  // namespace

class PetWindowsTest : public WindowTest
{
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        m_Hook = Platform::Log::AddHook(
            [this](std::string_view text, std::string_view, Platform::LogType type)
            {
                if (type == Platform::LogType::Error || type == Platform::LogType::Exception ||
                    text.find("GetLanguage Cfg Failed!") != std::string_view::npos)
                    m_Errors.emplace_back(text);
                if (type == Platform::LogType::Warning)
                    m_Warnings.emplace_back(text);
            });
        m_Listeners.Add<Game::ShowCommonTipsEvent>([this](Game::ShowCommonTipsEvent& m) { m_Tips.push_back(m.Tips); });
        m_Listeners.Add<Game::SounndPlayEvent>([this](Game::SounndPlayEvent& m) { m_Sounds.push_back(m.SoundType); });
        m_Listeners.Add<Game::PetStatsUpdateEvent>([this](Game::PetStatsUpdateEvent&) { ++m_StatsUpdates; });
        m_Listeners.Add<Game::OpenMainTabUIEvent>([this](Game::OpenMainTabUIEvent& m) { m_Tabs.push_back(m.SubIndex); });
        Pets().GetShopPetExp();  // the record's pet part
    }
    void TearDown() override
    {
        m_Listeners.RemoveAll();
        Platform::Log::RemoveHook(m_Hook);
        WindowTest::TearDown();
    }

    Game::DataMgrPet& Pets() { return *dynamic_cast<Game::DataMgrPet*>(m_Data); }
    Game::PetData& PetRecord() { return *Record().PetData; }
    const Cfg::Pet::CfgPet& Pet(int id) { return *Cfg::Pet::TbPet::Instance()->GetOrDefault(id); }
    // Shards of a pet (the first makes it owned at level 1).
    void Give(int petId, int shards)
    {
        m_Data->HandlePropsDelta(Cfg::PropsType::Pet, BigInteger(shards), petId, false, Game::PropsDeltaType::None);
    }
    void WatchPetSiteAd()
    {
        auto& ads = Record().AdData;
        if (!ads)
            ads.emplace();
        if (!ads->SeeTotals)
            ads->SeeTotals.emplace();
        (*ads->SeeTotals)[PetAdId] = 1;
    }
    // A tap, then the frame its click fires on and the frame the tab redraws on.
    void TapSettle(const Platform::Component* part)
    {
        ASSERT_TRUE(Shown(part)) << "tapped while hidden";
        Tap(part->GetGameObject());
        Frames(2);
    }
    // Per slot: P holds a pet, E empty and open, A ad-locked, S stage-locked, ? an open slot drawn empty
    // over a pet the tables lack.
    static std::string Looks(const UIPet& w)
    {
        std::string looks;
        for (const UsingPetComps& slot : w.Comps.mUsingPetCompsPosList)
        {
            if (Shown(slot.mOBtnLock))
                looks += Shown(slot.mTransAdLock) ? 'A' : 'S';
            else if (Shown(slot.mImgPet))
                looks += 'P';
            else
                looks += Shown(slot.mTransAdd) ? 'E' : '?';
        }
        return looks;
    }
    UIPet* OpenTab()
    {
        UIPet* w = Open<UIPet>({true});
        Frame();
        return w;
    }

    int m_Hook = 0;
    Platform::ListenerGroup m_Listeners;
    std::vector<std::string> m_Errors, m_Warnings, m_Tips;
    std::vector<Cfg::SoundType> m_Sounds;
    std::vector<int> m_Tabs;
    int m_StatsUpdates = 0;
};

TEST_F(PetWindowsTest, SlotsFollowTheSiteCountAndTheAdRuleAndLockedTapsTipOnly)
{
    const auto& common = Cfg::Global::TbCommon::Instance()->Data();
    ASSERT_EQ(common.PetSiteUnlockStageIds.size(), 4u) << "four stage slots and the ad slot fill the five";
    ASSERT_EQ(common.PetSiteAdLockCfgs.size(), 1u);
    ASSERT_EQ(common.PetSiteAdLockCfgs[0].FrontId, 3);
    struct Case
    {
        const char* name;
        int sites;
        bool adWatched;
        const char* looks;
        bool badge;      // the ad slot's badge and tip (its front stage slot is open)
        int tapSlot;     // a locked slot tapped
        int tipSite;     // the stage whose tip it shows, -1 for none
        bool adPrompt;   // the tap opens the ad prompt
    };
    const Case cases[] = {
        {"before the feature", 0, false, "ASSSS", false, 0, 2, false},
        {"two stage slots", 2, false, "EEASS", false, 2, 2, false},
        {"three: the ad slot offers its ad", 3, false, "EEEAS", true, 3, -1, true},
        {"three and the ad watched", 3, true, "EEEES", false, 4, 3, false},
        {"every slot open", 4, true, "EEEEE", false, -1, -1, false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        PetRecord().UnlockedPetSiteCount = c.sites;
        Record().AdData.reset();
        Record().ShopData.emplace();
        Record().ShopData->ShopTimes.emplace();
        (*Record().ShopData->ShopTimes)[1030] = 1;  // no ads: the prompt grants at once
        if (c.adWatched)
            WatchPetSiteAd();
        m_Tips.clear();
        UIPet* w = OpenTab();
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(Looks(*w), c.looks);
        for (const UsingPetComps& slot : w->Comps.mUsingPetCompsPosList)
        {
            if (Shown(slot.mTransAdLock))
            {
                EXPECT_EQ(Shown(slot.mRedPointCompsRedPoint.mGameObject), c.badge);
                EXPECT_EQ(Shown(slot.mLockTipsCompsAdTips.mTransAdbg), c.badge);
            }
        }
        if (c.tapSlot >= 0)
        {
            Tap(w->Comps.mUsingPetCompsPosList[size_t(c.tapSlot)].mOBtnLock->GetGameObject());
            Frame();
            if (c.tipSite >= 0)
            {
                ASSERT_EQ(m_Tips.size(), 1u);
                EXPECT_EQ(m_Tips[0], Game::ShardLevels::StageTip(common.PetSiteUnlockStageIds[size_t(c.tipSite)]));
            }
            EXPECT_EQ(Stack().HasWindow<UICommAdTip>(), c.adPrompt);
        }
        if (c.adPrompt)
        {
            // The prompt pays out; the counted ad opens the slot on the refresh that follows.
            Tap(Stack().GetWindow<UICommAdTip>()->Comps.mBtnGet->GetGameObject());
            ASSERT_TRUE(FramesUntil([&] { return !Stack().HasWindow<UICommAdTip>(); }));
            Frames(2);
            EXPECT_EQ(Record().AdData->SeeTotals->at(PetAdId), 1);
            EXPECT_EQ(Looks(*w), "EEEES");
        }
        Stack().CloseWindow<UIPet>();
        Frame();
    }

    // A stage slot whose site has no stage stays locked; its tap warns and tips nothing.
    auto& stages = const_cast<std::vector<int>&>(common.PetSiteUnlockStageIds);
    const std::vector<int> kept = stages;
    stages.resize(2);
    PetRecord().UnlockedPetSiteCount = 2;
    Record().AdData.reset();
    m_Tips.clear();
    m_Errors.clear();
    UIPet* w = OpenTab();
    EXPECT_EQ(Looks(*w), "EEASS");
    Tap(w->Comps.mUsingPetCompsPosList[4].mOBtnLock->GetGameObject());
    Frame();
    stages = kept;
    EXPECT_TRUE(m_Tips.empty());
    EXPECT_TRUE(m_Errors.empty()) << m_Errors.front();
    ASSERT_FALSE(m_Warnings.empty());
    EXPECT_NE(m_Warnings.back().find("pet site 3 has no unlock stage"), std::string::npos) << m_Warnings.back();
    EXPECT_EQ(Looks(*w), "EEASS");
}

TEST_F(PetWindowsTest, PutOnFillsTheLowestEmptySlotAndAFullRowReadiesUpAReplacement)
{
    PetRecord().UnlockedPetSiteCount = 2;
    for (int id : {1, 2, 3})
        Give(id, 1);
    UIPet* w = OpenTab();
    ASSERT_NE(w, nullptr);
    auto& cells = w->Comps.mPropCompsPetList;
    const size_t valid = 5;
    for (size_t k = 0; k < cells.size(); ++k)
        EXPECT_EQ(Shown(cells[k].mGameObject), k < valid) << k;

    TapSettle(cells[1].mOBtnUp);
    TapSettle(cells[0].mOBtnUp);
    EXPECT_EQ(PetRecord().UsingPetIds, (std::vector<int>{2, 1, 0, 0, 0}));
    EXPECT_EQ(Looks(*w), "PPASS");
    EXPECT_TRUE(Shown(cells[0].mOBtnDown));
    EXPECT_FALSE(Shown(cells[0].mOBtnUp));

    // Full: the third pet waits; only occupied slots offer themselves; choosing one replaces its pet.
    TapSettle(cells[2].mOBtnUp);
    EXPECT_EQ(w->ReadyUpPet(), &Pet(3));
    EXPECT_TRUE(Shown(w->Comps.mOBtnCancelUp));
    EXPECT_TRUE(Shown(w->Comps.mPropCompsReadyPet.mGameObject));
    const auto& slots = w->Comps.mUsingPetCompsPosList;
    for (size_t i = 0; i < slots.size(); ++i)
        EXPECT_EQ(Shown(slots[i].mOBtnSelect), i < 2) << i;
    TapSettle(slots[1].mOBtnSelect);
    EXPECT_EQ(PetRecord().UsingPetIds, (std::vector<int>{2, 3, 0, 0, 0}));
    EXPECT_EQ(w->ReadyUpPet(), nullptr);
    EXPECT_FALSE(Shown(w->Comps.mOBtnCancelUp));
    EXPECT_FALSE(Shown(slots[0].mOBtnSelect));

    // Take-off leaves the slot empty with its add mark; the other keeps its pet.
    TapSettle(cells[1].mOBtnDown);
    EXPECT_EQ(PetRecord().UsingPetIds, (std::vector<int>{0, 3, 0, 0, 0}));
    EXPECT_EQ(Looks(*w), "EPASS");

    // The information window's equip: put on when out, off when in; closing in ready-up cancels it.
    Game::UIPetInfoEquipEvent::SendEventMessage(1);
    Frames(2);
    EXPECT_EQ(PetRecord().UsingPetIds, (std::vector<int>{1, 3, 0, 0, 0}));
    Game::UIPetInfoEquipEvent::SendEventMessage(2);
    Frames(2);
    EXPECT_EQ(w->ReadyUpPet(), &Pet(2));
    Stack().CloseWindow<UIPet>();
    Frame();
    EXPECT_EQ(w->ReadyUpPet(), nullptr);
    EXPECT_EQ(PetRecord().UsingPetIds, (std::vector<int>{1, 3, 0, 0, 0}));

    // Closed to the cache, the tab still follows the record and shows it on its next open.
    Pets().ChangeUsingPet(0, 0);
    Frames(2);
    w = OpenTab();
    EXPECT_EQ(Looks(*w), "EPASS");

    // A slot naming a pet the tables lack: an empty cell, an error, and ready-up may replace it.
    m_Errors.clear();
    Pets().ChangeUsingPet(0, 999);
    Frames(2);
    EXPECT_EQ(Looks(*w), "?PASS");
    ASSERT_FALSE(m_Errors.empty());
    EXPECT_NE(m_Errors.back().find("pet 999"), std::string::npos) << m_Errors.back();
}

TEST_F(PetWindowsTest, UpgradeAllListsOnlyThePetsThatRoseAndTheBestPetIsTheGreatestOwnedId)
{
    PetRecord().UnlockedPetSiteCount = 1;
    UIPet* w = OpenTab();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->GetBestPetPropComps(), nullptr) << "no pet owned";
    EXPECT_TRUE(Shown(w->Comps.mTransBtnUpgradeGray));
    m_Sounds.clear();
    Tap(w->Comps.mBtnUpgradeAll->GetGameObject());
    Frames(2);
    EXPECT_TRUE(m_Sounds.empty()) << "nothing to upgrade does nothing";
    EXPECT_FALSE(Stack().HasWindow<UIPropUpGradle>());

    // Pet 1 pays two levels (2 + 2 shards), pet 2 none, pet 4 one.
    Give(1, 5);
    Give(2, 1);
    Give(4, 3);
    Frames(2);
    EXPECT_EQ(w->GetBestPetPropComps(), &w->Comps.mPropCompsPetList[3]);
    EXPECT_FALSE(Shown(w->Comps.mTransBtnUpgradeGray));
    m_StatsUpdates = 0;
    Tap(w->Comps.mBtnUpgradeAll->GetGameObject());
    Frames(2);
    EXPECT_EQ(m_Sounds, (std::vector<Cfg::SoundType>{Cfg::SoundType::CommonEnhanceAll}));
    EXPECT_GE(m_StatsUpdates, 1);
    EXPECT_EQ(Pets().GetPetLevel(1), 3);
    EXPECT_EQ(Pets().GetPetLevel(2), 1);
    EXPECT_EQ(Pets().GetPetLevel(4), 2);
    ASSERT_TRUE(FramesUntil([&] { return Stack().HasWindow<UIPropUpGradle>(); }));
    const Platform::UserData& data = Stack().GetWindow<UIPropUpGradle>()->UserDatas();
    EXPECT_EQ(data.Get<Cfg::PropsType>(0, Cfg::PropsType::Gold), Cfg::PropsType::Pet);
    const auto* rose = data.GetIf<UIPropUpGradle::LevelMap>(1);
    ASSERT_NE(rose, nullptr);
    EXPECT_EQ(*rose, (UIPropUpGradle::LevelMap{{1, {1, 3}}, {4, {1, 2}}}));
    EXPECT_TRUE(Shown(w->Comps.mTransBtnUpgradeGray));
    EXPECT_EQ(w->Comps.mPropCompsPetList[0].mTmplv->GetText(), Text(10001) + ".3");
}

TEST_F(PetWindowsTest, InformationShowsLevelsAndLevelsUpByOneAndBrowsesWithWrap)
{
    const auto& pets = Cfg::Pet::TbPet::Instance()->DataList();
    ASSERT_EQ(pets.size(), 5u);
    struct Case
    {
        const char* name;
        int pet;
        int shards;     // given now (the first owns it)
        int level;      // set after, 0 to keep
        const char* num;
        float bar;      // shard bar width
        bool enhanceGray, lockShown, equipGray;
    };
    const Case cases[] = {
        {"not owned", 2, 0, 0, "0/2", 0, true, true, true},
        {"owned, short", 1, 1, 0, "1/2", 165, true, false, false},
        {"owned, covered", 1, 1, 0, "2/2", 330, false, false, false},
        {"at the last level (cost -1)", 3, 1, 100, nullptr, 330, true, false, false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        if (c.shards > 0)
            Give(c.pet, c.shards);
        if (c.level > 0)
            PetRecord().PetsLevel[c.pet] = c.level;
        UIPetInfo* w = Open<UIPetInfo>({&Pet(c.pet), false});
        ASSERT_NE(w, nullptr);
        const UIPetInfoComps& p = w->Comps;
        EXPECT_EQ(p.mTmpNum->GetText(), c.num != nullptr ? std::string(c.num) : Text(UIPetInfo::MaxLevelTextId));
        EXPECT_FLOAT_EQ(p.mRectUpdBar->SizeDelta().x, c.bar);
        EXPECT_EQ(Shown(p.mTransGrayEnhance), c.enhanceGray);
        EXPECT_EQ(Shown(p.mImgLock), c.lockShown);
        EXPECT_EQ(Shown(p.mTransGraySwtichSet), c.equipGray);
        EXPECT_EQ(p.mTmpName->GetText(), Text(Pet(c.pet).Name));
        EXPECT_EQ(p.mTmpRarityTips->GetText(), Text(90000 + int(Pet(c.pet).Rarity)));
        EXPECT_TRUE(Shown(p.mBtnLeft));
        EXPECT_FALSE(Shown(p.mBtnAd)) << "the default pets have no unlock route";
        const int before = Pets().GetPetLevel(c.pet);
        Tap(p.mBtnEnhance->GetGameObject());
        Frame();
        EXPECT_EQ(Pets().GetPetLevel(c.pet), before + (c.enhanceGray ? 0 : 1));
        Stack().CloseWindow<UIPetInfo>();
        Frame();
    }

    // Four shards would pay two levels: one tap adds one. Tags: one shows one object, two show both.
    Give(4, 4);
    UIPetInfo* w = Open<UIPetInfo>({&Pet(4), false});
    const UIPetInfoComps& p = w->Comps;
    EXPECT_EQ(p.mTmpLevel->GetText(), Text(10001) + ".1");
    Tap(p.mBtnEnhance->GetGameObject());
    Frame();
    EXPECT_EQ(Pets().GetPetLevel(4), 2);
    EXPECT_EQ(p.mTmpLevel->GetText(), Text(10001) + ".2");
    EXPECT_EQ(p.mTmpNum->GetText(), "2/2");
    EXPECT_TRUE(Shown(p.mTmpTag1));
    EXPECT_FALSE(Shown(p.mTmpTag2));
    EXPECT_EQ(p.mTmpTag1->GetText(), Text(int(Cfg::PetTag::Bat)));

    // Browsing wraps both ways through the valid pets.
    Tap(p.mBtnRight->GetGameObject());
    Frame();
    EXPECT_EQ(w->Shown(), &Pet(5));
    EXPECT_TRUE(Shown(p.mTmpTag2));
    Tap(p.mBtnRight->GetGameObject());
    Frame();
    EXPECT_EQ(w->Shown(), &Pet(1));
    Tap(p.mBtnLeft->GetGameObject());
    Frame();
    EXPECT_EQ(w->Shown(), &Pet(5));

    // Equip sends the pet to the tab and closes at once.
    std::vector<int> equips;
    m_Listeners.Add<Game::UIPetInfoEquipEvent>([&](Game::UIPetInfoEquipEvent& m) { equips.push_back(m.PetId); });
    Tap(p.mBtnLeft->GetGameObject());
    Frame();
    Tap(p.mBtnSwitchSet->GetGameObject());
    Frame();
    EXPECT_EQ(equips, (std::vector<int>{4}));
    EXPECT_FALSE(Stack().HasWindow<UIPetInfo>());
    EXPECT_TRUE(m_Errors.empty()) << m_Errors.front();
}

TEST_F(PetWindowsTest, TheReadOnlyTipKeepsItsButtonsOffAlsoAfterAPetArrives)
{
    Give(1, 1);
    UIPetInfo* w = Open<UIPetInfo>({&Pet(1), true});
    ASSERT_NE(w, nullptr);
    const UIPetInfoComps& p = w->Comps;
    auto none = [&]
    {
        for (const Platform::Component* b :
             {static_cast<const Platform::Component*>(p.mBtnLeft), static_cast<const Platform::Component*>(p.mBtnRight),
              static_cast<const Platform::Component*>(p.mBtnEnhance), static_cast<const Platform::Component*>(p.mBtnSwitchSet),
              static_cast<const Platform::Component*>(p.mBtnAd), static_cast<const Platform::Component*>(p.mBtnPay),
              static_cast<const Platform::Component*>(p.mBtnPackage)})
            if (Shown(b))
                return false;
        return true;
    };
    EXPECT_TRUE(none());
    Give(2, 1);
    Frame();
    EXPECT_TRUE(none());
    EXPECT_TRUE(Shown(p.mBtnClose));
    Tap(p.mBtnClose->GetGameObject());
    ASSERT_TRUE(FramesUntil([&] { return !Stack().HasWindow<UIPetInfo>(); }, 60)) << "closes after its pop back";
}

}  // namespace Ostrand::UI::Testing
