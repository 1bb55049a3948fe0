// The weapon and armor collection and the item info popup over a fixture record: the grid and the
// detail, equipping the badged item, levelling by shards, upgrade all, the unlock chain, driven by
// taps and ticks.

#include <string>
#include <vector>

#include "WindowFixture.h"
#include "config/gear/CfgArmor.h"
#include "config/gear/CfgWeapon.h"
#include "config/pet/CfgShardsUpgrade.h"
#include "core/events/StatsEvents.h"
#include "core/events/UIControlEvents.h"
#include "core/l10n/L10nHelper.h"
#include "core/util/BigIntegerFormatter.h"
#include "platform/EventBus.h"
#include "platform/Format.h"
#include "platform/Log.h"
#include "progression/DataMgrEquip.h"
#include "ui/hero/UIEquipment.h"
#include "ui/hero/UIEquipmentInfo.h"
#include "ui/hero/UIPropUpGradle.h"
#include "ui/shell/UICommAdTip.h"
#include "ui/shell/UICommGet.h"

namespace Ostrand::UI::Testing
{

using Cfg::PropsType;
using Platform::BigInteger;
using Platform::GameObject;

namespace
{

constexpr int EquipUnlockAdId = 23;

std::string Text(int id) { return Game::L10nHelper::GetLanguage(id); }
float Scale(const Platform::Component* node) { return node->GetTransform().LocalScale().x; }
bool Shown(const Platform::Component* node) { return node != nullptr && node->GetGameObject().ActiveInHierarchy(); }
const Cfg::Gear::CfgWeapon& Weapon(int id) { return *Cfg::Gear::TbWeapon::Instance()->GetOrDefault(id); }
std::string Percent(std::int64_t basisPoints)
{
    return Game::BigIntegerFormatter::AAFormatPercent(BigInteger(basisPoints)) + "%";
}

}  // namespace

class EquipmentWindowsTest : public WindowTest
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
            });
        m_Listeners.Add<Game::SounndPlayEvent>([this](Game::SounndPlayEvent& m) { m_Sounds.push_back(m.SoundType); });
        m_Listeners.Add<Game::ShowCommonTipsEvent>([this](Game::ShowCommonTipsEvent& m) { m_Tips.push_back(m.Tips); });
        m_Listeners.Add<Game::EuipStatsValueChange>([this](Game::EuipStatsValueChange&) { ++m_StatsChanges; });
    }
    void TearDown() override
    {
        m_Listeners.RemoveAll();
        Platform::Log::RemoveHook(m_Hook);
        WindowTest::TearDown();
    }

    Game::DataMgrEquip& Equip() { return *dynamic_cast<Game::DataMgrEquip*>(m_Data); }
    void Give(PropsType kind, int id, int shards)
    {
        ASSERT_TRUE(m_Data->HandlePropsDelta(kind, BigInteger(shards), id, false, Game::PropsDeltaType::None));
    }
    // Owned at `level` with `shards` held.
    void Hold(int id, int level, int shards)
    {
        Give(PropsType::Weapon, id, shards);
        Record().EquipData->WeaponsLevel[id] = level;
    }
    // A button's tap, and the frame its click fires on.
    void Click(const Platform::Component* button)
    {
        Tap(button->GetGameObject());
        Frame();
    }
    // The cell listing weapon `id` (the weapons are listed in id order).
    static PropComps& Cell(UIEquipment& w, int id) { return w.Comps.mPropCompsEquipList[static_cast<size_t>(id - 1)]; }
    // Each listed cell's selection, in-use and badge marks: "S", "U", "B" or "_".
    static std::string Marks(UIEquipment& w, int listed)
    {
        std::string marks;
        for (int i = 0; i < listed; ++i)
        {
            const PropComps& cell = w.Comps.mPropCompsEquipList[static_cast<size_t>(i)];
            marks += Scale(cell.mTransselect) == 1 ? 'S' : Shown(cell.mTranstipUse) ? 'U'
                     : cell.mRedPointCompsRedPoint.mGameObject->ActiveInHierarchy() ? 'B' : '_';
        }
        return marks;
    }

    int m_Hook = 0;
    Platform::ListenerGroup m_Listeners;
    std::vector<std::string> m_Errors, m_Tips;
    std::vector<Cfg::SoundType> m_Sounds;
    int m_StatsChanges = 0;
};

TEST_F(EquipmentWindowsTest, EachKindOpensOverANewAccountWithTheFirstItemShown)
{
    for (PropsType kind : {PropsType::Weapon, PropsType::Armor})
    {
        SCOPED_TRACE(Cfg::EnumToString(kind));
        auto* w = Open<UIEquipment>({kind});
        ASSERT_NE(w, nullptr);
        const auto& c = w->Comps;
        const bool weapon = kind == PropsType::Weapon;
        EXPECT_EQ(c.mTmpTitle->GetText(), Text(weapon ? 420001 : 420002));
        EXPECT_EQ(c.mTmpBtnOpenBoxTxt->GetText(), Text(weapon ? 421004 : 421005));
        const Platform::Transform& marks = c.mTransEquipFlagIcon->GetTransform();
        for (size_t i = 0; i < marks.ChildCount(); ++i)
            EXPECT_EQ(marks.GetChild(i).LocalScale().x, marks.GetChild(i).GetGameObject().Name() == Cfg::EnumToString(kind));
        int listed = 0;
        for (const PropComps& cell : c.mPropCompsEquipList)
            listed += cell.mGameObject->ActiveSelf();
        EXPECT_EQ(listed, 8);
        // Nothing equipped: the first item in the detail, no comparison, no in-use mark.
        EXPECT_EQ(w->CurrSeeEquipId(), 1);
        EXPECT_EQ(Marks(*w, 8), "S_______");
        EXPECT_EQ(Scale(c.mRecteffectUseDiff), 0);
        EXPECT_TRUE(Shown(c.mTransBtnUseGray));
        EXPECT_TRUE(Shown(c.mTransBtnAllAddLvGray));
        EXPECT_EQ(c.mTmpLv->GetText(), Text(10001) + ".1");
        EXPECT_EQ(c.mTmpLvProgress->GetText(), "0/2");
        EXPECT_EQ(c.mTmpeffectTotal->GetText(), Platform::Format::Composite(Text(weapon ? 420008 : 420014), {"0%"}));
        // The carried skill: its name, its text with the base value as a percent, its cooldown.
        EXPECT_EQ(c.mTmpEffectMagicTitle->GetText(), Text(weapon ? 150204 : 150205));
        EXPECT_EQ(c.mTmpEffectMagicValue->GetText(),
                  Platform::Format::Composite(Text(weapon ? 150104 : 150105), {weapon ? "50.0%" : "20.0%"}));
        EXPECT_EQ(c.mTmpEffectMagicCoolTime->GetText(), weapon ? "15s" : "30s");
        EXPECT_EQ(w->GetMaxEquipment(weapon), nullptr);
        Stack().CloseWindow<UIEquipment>();
        Frame();
    }
    EXPECT_TRUE(m_Errors.empty()) << m_Errors.front();
}

TEST_F(EquipmentWindowsTest, TheBadgedBetterItemIsComparedAndEquipped)
{
    Give(PropsType::Weapon, 1, 1);
    Give(PropsType::Weapon, 5, 1);
    ASSERT_TRUE(Equip().EquipWeapon(1));
    auto* w = Open<UIEquipment>({PropsType::Weapon});
    ASSERT_NE(w, nullptr);
    const auto& c = w->Comps;
    // The equipped item is shown; the better owned one carries the badge, and the guide's target.
    EXPECT_EQ(w->CurrSeeEquipId(), 1);
    EXPECT_EQ(Marks(*w, 8), "S___B___");
    EXPECT_EQ(w->GetMaxEquipment(true), &Cell(*w, 5));
    EXPECT_EQ(w->GetMaxEquipment(false), nullptr);
    EXPECT_EQ(Scale(c.mRecteffectUseDiff), 0);

    Click(Cell(*w, 5).mBtnEquip);
    EXPECT_EQ(w->CurrSeeEquipId(), 5);
    EXPECT_EQ(Scale(c.mRecteffectUseDiff), 1);
    EXPECT_EQ(Scale(c.mTmpeffectUseDiffUp), 1);
    EXPECT_EQ(c.mTmpeffectUseDiffUp->GetText(),
              Percent(Weapon(5).EquippedEffect.GetValue(1) - Weapon(1).EquippedEffect.GetValue(1)));
    EXPECT_TRUE(c.mRedPointCompsUseRedPoint.mGameObject->ActiveSelf());
    EXPECT_FALSE(Shown(c.mTransBtnUseGray));

    // Shown the worse item from the better one: the loss in the down label.
    Click(Cell(*w, 2).mBtnEquip);
    EXPECT_TRUE(Shown(c.mTransBtnUseGray));  // not owned
    EXPECT_EQ(Scale(c.mTmpeffectUseDiffDown), 1);

    Click(Cell(*w, 5).mBtnEquip);
    m_Sounds.clear();
    Click(c.mBtnUse);
    EXPECT_EQ(Record().EquipData->UsingWeaponId, 5);
    EXPECT_EQ(m_Sounds, std::vector<Cfg::SoundType>{Cfg::SoundType::CommonEquip});
    EXPECT_GE(m_StatsChanges, 1);
    EXPECT_EQ(Scale(c.mRecteffectUseDiff), 0);
    EXPECT_TRUE(Shown(c.mTransBtnUseGray));
    EXPECT_FALSE(c.mRedPointCompsUseRedPoint.mGameObject->ActiveSelf());
    EXPECT_EQ(Marks(*w, 8), "____S___");
    EXPECT_TRUE(Shown(Cell(*w, 5).mTranstipUse));
    EXPECT_FALSE(Shown(Cell(*w, 1).mTranstipUse));
    EXPECT_TRUE(m_Errors.empty()) << m_Errors.front();
}

TEST_F(EquipmentWindowsTest, TheShardRowOfTheLevelSetsTheBarAndTheLevelUp)
{
    const auto& rows = Cfg::Pet::TbShardsUpgrade::Instance()->DataList();
    ASSERT_EQ(rows.back()->LevelRange.Max, 101);
    struct Case
    {
        int level, shards;
        std::string progress;
        float bar;
        bool gray;
        int levelAfterTap;
    } cases[] = {
        {1, 1, "1/2", 177.5f, true, 1},       // half of the first band's cost
        {1, 2, "2/2", 355, false, 2},          // exactly the cost: full and active
        {10, 7, "7/5", 355, false, 11},        // the band holding level 11
        {99, 19, "19/20", 337.25f, true, 99},  // the last band
        {100, 50, Text(10002), 355, true, 100},  // the top: no further level whatever the shards
    };
    for (const Case& k : cases)
    {
        SCOPED_TRACE(std::to_string(k.level) + " with " + std::to_string(k.shards));
        Give(PropsType::Weapon, 1, k.shards - Equip().GetWeaponNum(1));
        Record().EquipData->WeaponsLevel[1] = k.level;
        auto* w = Open<UIEquipment>({PropsType::Weapon});
        ASSERT_NE(w, nullptr);
        const auto& c = w->Comps;
        EXPECT_EQ(c.mTmpLvProgress->GetText(), k.progress);
        EXPECT_FLOAT_EQ(c.mRectlvbar->SizeDelta().x, k.bar);
        EXPECT_EQ(Shown(c.mTransBtnAddLvGray), k.gray);
        const std::int64_t owned = k.level == 100 ? Weapon(1).MaxOwnedEffect : Weapon(1).OwnedEffect.GetValue(k.level);
        EXPECT_NE(c.mTmpeffectOwn->GetText().find(Platform::Format::Composite(Text(420013), {"+" + Percent(owned)})),
                  std::string::npos);
        Click(c.mBtnAddLv);
        EXPECT_EQ(Equip().GetWeaponLevel(1), k.levelAfterTap);
        if (k.levelAfterTap > k.level)
        {
            EXPECT_EQ(c.mTmpLv->GetText(), Text(10001) + "." + std::to_string(k.levelAfterTap));
            EXPECT_EQ(Cell(*w, 1).mTmplv->GetText(), Text(10001) + "." + std::to_string(k.levelAfterTap));
        }
        Stack().CloseWindow<UIEquipment>();
        Frame();
    }
    EXPECT_TRUE(m_Errors.empty()) << m_Errors.front();
}

TEST_F(EquipmentWindowsTest, UpgradeAllStopsWhereTheSingleLevelUpStopsAndListsEachGain)
{
    Hold(1, 1, 7);    // 2 + 2 + 2 buys levels 2 to 4, one shard left
    Hold(2, 98, 100);  // 20 + 20 reach 100, the top: 60 shards stay
    Hold(3, 5, 1);     // too few: no gain
    ASSERT_TRUE(Equip().EquipWeapon(3));
    auto* w = Open<UIEquipment>({PropsType::Weapon});
    ASSERT_NE(w, nullptr);
    EXPECT_FALSE(Shown(w->Comps.mTransBtnAllAddLvGray));
    m_Sounds.clear();
    Click(w->Comps.mBtnAllAddLv);
    EXPECT_EQ(m_Sounds, std::vector<Cfg::SoundType>{Cfg::SoundType::CommonEnhanceAll});
    EXPECT_EQ(Equip().GetWeaponLevel(1), 4);
    EXPECT_EQ(Equip().GetWeaponNum(1), 1);
    EXPECT_EQ(Equip().GetWeaponLevel(2), 100);
    EXPECT_EQ(Equip().GetWeaponNum(2), 60);
    EXPECT_EQ(Equip().GetWeaponLevel(3), 5);
    ASSERT_TRUE(FramesUntil([&] { return Stack().HasWindow<UIPropUpGradle>(); }));
    auto* result = Stack().GetWindow<UIPropUpGradle>();
    EXPECT_EQ(result->UserDatas().Get<PropsType>(0), PropsType::Weapon);
    const auto* map = result->UserDatas().GetIf<UIPropUpGradle::LevelMap>(1);
    ASSERT_NE(map, nullptr);
    EXPECT_EQ(*map, (UIPropUpGradle::LevelMap{{1, {1, 4}}, {2, {98, 100}}}));
    // The rebuilt grid shows the equipped item again, and nothing is left to level.
    EXPECT_EQ(w->CurrSeeEquipId(), 3);
    EXPECT_EQ(Cell(*w, 2).mTmplvProgress->GetText(), Text(10002));
    EXPECT_TRUE(Shown(w->Comps.mTransBtnAllAddLvGray));
    // A second tap while grayed does nothing, not even the sound.
    m_Sounds.clear();
    Click(w->Comps.mBtnAllAddLv);
    EXPECT_TRUE(m_Sounds.empty());
    EXPECT_TRUE(m_Errors.empty()) << m_Errors.front();
}

TEST_F(EquipmentWindowsTest, LockedItemsUnlockInTheirChain)
{
    // Weapon 2 opens by ad, weapon 3 by ad after 2, weapon 4 by purchase after 3, weapon 5 by pack.
    auto lock = [](int id, int front, Cfg::LockType type, int param)
    {
        auto& row = const_cast<Cfg::Gear::CfgWeapon&>(Weapon(id));
        row.LockCfg.FrontId = front;
        row.LockCfg.LockType = type;
        row.LockCfg.LockParams = {param};
    };
    lock(2, 0, Cfg::LockType::Ad, EquipUnlockAdId);
    lock(3, 2, Cfg::LockType::Ad, EquipUnlockAdId + 100);
    lock(4, 3, Cfg::LockType::Pay, 999999);
    lock(5, 0, Cfg::LockType::Package, 999999);
    auto* w = Open<UIEquipment>({PropsType::Weapon});
    ASSERT_NE(w, nullptr);
    const auto& c = w->Comps;
    struct Case
    {
        int id;
        bool ad, adGray, pay, pack, use;
    } cases[] = {
        {1, false, false, false, false, true},
        {2, true, false, false, false, false},
        {3, true, true, false, false, false},
        {4, false, true, true, false, false},
        {5, false, false, false, true, false},
    };
    for (const Case& k : cases)
    {
        SCOPED_TRACE(k.id);
        Click(Cell(*w, k.id).mBtnEquip);
        EXPECT_EQ(Shown(c.mBtnAdUnLock), k.ad);
        if (k.ad)
        {
            EXPECT_EQ(Shown(c.mTransAdUnLockGray), k.adGray);
        }
        EXPECT_EQ(Shown(c.mBtnIapUnLock), k.pay);
        EXPECT_EQ(Shown(c.mBtnShopUnLock), k.pack);
        EXPECT_EQ(Shown(c.mBtnUse), k.use);
        EXPECT_EQ(Shown(c.mBtnAddLv), k.use);
    }
    // The pay lock names no shop row: no price; its front is locked, so the tap does nothing.
    Click(Cell(*w, 4).mBtnEquip);
    EXPECT_EQ(c.mTmpBtnIapUnLockTxt->GetText(), "???");
    Click(c.mBtnIapUnLock);
    EXPECT_TRUE(m_Errors.empty()) << m_Errors.front();
    // Weapon 3 waits for 2: its ad button tips instead of prompting.
    Click(Cell(*w, 3).mBtnEquip);
    Click(c.mBtnAdUnLock);
    EXPECT_EQ(m_Tips, std::vector<std::string>{Text(423001)});
    EXPECT_FALSE(Stack().HasWindow<UICommAdTip>());

    // Weapon 2's ad (no-ads bought: the prompt grants at once) gives its first copy.
    Record().ShopData.emplace();
    Record().ShopData->ShopTimes.emplace();
    (*Record().ShopData->ShopTimes)[1030] = 1;
    Click(Cell(*w, 2).mBtnEquip);
    Click(c.mBtnAdUnLock);
    ASSERT_TRUE(FramesUntil([&] { return Stack().HasWindow<UICommAdTip>(); }));
    UICommAdTip* prompt = Stack().GetWindow<UICommAdTip>();
    EXPECT_EQ(prompt->Requester(), static_cast<const IAdAction*>(w));
    Tap(prompt->Comps.mBtnGet->GetGameObject());
    ASSERT_TRUE(FramesUntil([&] { return Stack().HasWindow<UICommGet>(); }));
    EXPECT_TRUE(Equip().IsWeaponOwned(2));
    EXPECT_EQ(Equip().GetWeaponNum(2), 1);
    EXPECT_EQ(Record().AdData->SeeTotals->at(EquipUnlockAdId), 1);
    // The rebuilt grid: weapon 2 open, weapon 3's front now open (its ad badge shows in the cell).
    EXPECT_EQ(w->CurrSeeEquipId(), 1);
    ASSERT_TRUE(FramesUntil([&] { return !Stack().HasWindow<UICommAdTip>(); }));
    Stack().CloseWindow<UICommGet>();
    Frame();
    Click(Cell(*w, 3).mBtnEquip);
    EXPECT_EQ(w->CurrSeeEquipId(), 3);
    EXPECT_TRUE(Shown(c.mBtnAdUnLock));
    EXPECT_FALSE(Shown(c.mTransAdUnLockGray));
}

TEST_F(EquipmentWindowsTest, InfoPopupShowsTheItemAgainstTheEquippedOne)
{
    Give(PropsType::Weapon, 1, 1);
    Hold(3, 100, 30);
    ASSERT_TRUE(Equip().EquipWeapon(1));
    struct Case
    {
        int id;
        bool lock;
        int level;
        std::string num;
        float bar;
        int diff;  // -1 hidden, 0 down, 1 up
    } cases[] = {
        {1, false, 1, "1/2", 165, -1},    // the equipped one: no comparison
        {2, true, 1, "0/2", 0, 0},        // not owned: level 1, equal effect counts as not better
        {3, false, 100, "30/20", 330, 1},  // the top level takes the last row's cost; a full bar
    };
    for (const Case& k : cases)
    {
        SCOPED_TRACE(k.id);
        auto* w = Open<UIEquipmentInfo>({&Weapon(k.id), true});
        ASSERT_NE(w, nullptr);
        const auto& c = w->Comps;
        EXPECT_EQ(Shown(c.mImgLock), k.lock);
        EXPECT_EQ(c.mTmpLevel->GetText(), Text(10001) + "." + std::to_string(k.level));
        EXPECT_EQ(c.mTmpNum->GetText(), k.num);
        EXPECT_FLOAT_EQ(c.mRectUpdBar->SizeDelta().x, k.bar);
        EXPECT_EQ(c.mTmpName->GetText(), Text(Weapon(k.id).Name));
        EXPECT_EQ(c.mTmpRarityTips->GetText(), Text(90000 + int(Weapon(k.id).Rarity)));
        // The level formula, also at the top level.
        EXPECT_NE(c.mTmpEffect->GetText().find("+" + Percent(Weapon(k.id).OwnedEffect.GetValue(k.level))),
                  std::string::npos);
        EXPECT_EQ(Scale(c.mRecteffectUseDiff), k.diff < 0 ? 0 : 1);
        if (k.diff >= 0)
        {
            EXPECT_EQ(Scale(c.mTmpeffectUseDiffUp), k.diff);
            EXPECT_EQ(Scale(c.mTmpeffectUseDiffDown), 1 - k.diff);
        }
        Stack().CloseWindow<UIEquipmentInfo>();
        Frame();
    }
    // An armor row shows the armor mark.
    auto* w = Open<UIEquipmentInfo>({Cfg::Gear::TbArmor::Instance()->GetOrDefault(1), true});
    ASSERT_NE(w, nullptr);
    const Platform::Transform& marks = w->Comps.mTransEquipFlagIcon->GetTransform();
    for (size_t i = 0; i < marks.ChildCount(); ++i)
        EXPECT_EQ(marks.GetChild(i).LocalScale().x, marks.GetChild(i).GetGameObject().Name() == "Armor");
    EXPECT_TRUE(m_Errors.empty()) << m_Errors.front();
}

}  // namespace Ostrand::UI::Testing
