/*
 * Runs the window that lists all weapons or all armors, shows the selected one in detail, and lets
 * the player equip, level up or unlock it. InitEquipData rebuilds the whole list for the kind
 * given in the user data, and RefSelectEquip fills the detail panel and attaches button actions
 * that suit the selected item. Actions change the player's data first, then redraw the affected
 * parts and end in SaveData, which also refreshes the upgrade-all button and the red dot. The
 * selected id, the equipped cell and the row that may be unlocked are kept in members that these
 * methods share, and a rebuild resets them.
 */
#include "ui/hero/UIEquipment.h"

#include <algorithm>
#include <any>
#include <string>

#include "config/battle/CfgSkill.h"
#include "config/enums/RarityTypeExt.h"
#include "config/output/CfgAdConfig.h"
#include "config/purchase/CfgShopItem.h"
#include "core/data/DataMgrCore.h"
#include "core/events/ShopEvents.h"
#include "core/events/StatsEvents.h"
#include "core/events/UIControlEvents.h"
#include "core/l10n/L10nHelper.h"
#include "core/record/AccountData.h"
#include "core/reddot/RedDotMgr.h"
#include "core/reward/RewardList.h"
#include "core/unlock/SystemUnLockMgr.h"
#include "core/util/BigIntegerFormatter.h"
#include "platform/Format.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/OrderedMap.h"
#include "platform/Transform.h"
#include "progression/DataMgrAd.h"
#include "progression/DataMgrEquip.h"
#include "ui/hero/GearView.h"
#include "ui/hero/UIPropUpGradle.h"
#include "ui/shell/BuiltLayout.h"
#include "ui/shell/PropEquipCompsExt.h"
#include "ui/shell/UICommAdTip.h"
#include "ui/shell/UICommGet.h"
#include "ui/shell/UniWindowHelper.h"
#include "ui/shop/ShopItemExt.h"

namespace Ostrand::UI
{

using namespace Platform;
using Cfg::PropsType;
using Game::L10nHelper;
using GearView::SetScale;
using GearView::SetShown;

namespace
{

constexpr int WeaponTitleTextId = 420001;
constexpr int ArmorTitleTextId = 420002;
constexpr int WeaponSummonTextId = 421004;
constexpr int ArmorSummonTextId = 421005;
constexpr int WeaponTotalTextId = 420008;
constexpr int ArmorTotalTextId = 420014;
constexpr int WeaponFrontLockedTipId = 423001;
constexpr int ArmorFrontLockedTipId = 423002;
constexpr int LevelTextId = 10001;
constexpr int TopLevelTextId = 10002;
// Compared with a strict greater-than: level 99 still shows a price and can be raised, and level
// 100 is the first one drawn as finished.
constexpr int TopLevel = 99;
constexpr int SoundPriority = 256;
constexpr int ShopTab = 0;
constexpr int SummonPage = 10;
constexpr int GiftPage = 11;
// Number of rarity frames; rarity r belongs to the child at index r - 1.
constexpr int Rarities = 7;

void Sound(Cfg::SoundType sound)
{
    Game::SounndPlayEvent::SendEventMessage(sound, SoundPriority, false, std::function<void(bool)>{});
}

// Whether the item needs unlocking and whether its front item (the chain's previous link) is open.
struct LockState
{
    bool NeedUnlock = false;
    bool CanUnlock = false;
    const Cfg::LockCfg* Lock = nullptr;
};

// Works for every lock type, not only for ads. If the item or the unlock manager cannot be found,
// both flags stay false and Lock stays null, which reads as nothing to unlock.
LockState IsAdUnLock(bool weapon, const Cfg::Global::CfgProps& row)
{
    LockState state;
    const std::optional<GearView::Item> item = GearView::Find(weapon, row.Index);
    const Game::SystemUnLockMgr* unlocks = Game::SystemUnLockMgr::Instance();
    if (!item || unlocks == nullptr)
    {
        return state;
    }
    state.Lock = item->Lock;
    state.NeedUnlock = !unlocks->CheckItemIsUnlocked(*item->Lock);
    // A front id of 0 marks the start of a chain, with nothing to open beforehand. If the front id
    // names an item that is not found, CanUnlock stays false.
    if (item->Lock->FrontId == 0)
    {
        state.CanUnlock = true;
    }
    else if (const std::optional<GearView::Item> front = GearView::Find(weapon, item->Lock->FrontId))
    {
        state.CanUnlock = unlocks->CheckItemIsUnlocked(*front->Lock);
    }
    return state;
}

// The cost row of going from `level` to level + 1 when one holds it; none past the last priced
// level, where the single level-up stops too.
const Cfg::Pet::CfgShardsUpgrade* RowHolding(int nextLevel)
{
    auto* table = Cfg::Pet::TbShardsUpgrade::Instance();
    if (table == nullptr)
    {
        return nullptr;
    }
    for (const Cfg::Pet::CfgShardsUpgrade* row : table->DataList())
    {
        // Min belongs to the range and Max does not: a row for 10 to 20 holds levels 10 to 19, and
        // 20 falls to the next row. Adjoining rows can therefore share a boundary without both
        // matching.
        if (row->LevelRange.Min <= nextLevel && nextLevel < row->LevelRange.Max)
        {
            return row;
        }
    }
    return nullptr;
}

}  // namespace

// Gives the price shown for leaving the given level. Unlike RowHolding it falls back to the last
// row of the table, so a level beyond the priced ones still gets a figure; null comes back only
// without a table or with an empty one. The pointer refers to the cache and holds until the cache
// is cleared for another table.
const Cfg::Pet::CfgShardsUpgrade* UIEquipment::GetShardsUpGradData(int level)
{
    // A copy per level, dropped when another shard table is loaded (a cached row would dangle).
    struct Cache
    {
        const void* Table = nullptr;
        std::map<int, Cfg::Pet::CfgShardsUpgrade> Rows;
    };
    static Cache cache;
    auto* table = Cfg::Pet::TbShardsUpgrade::Instance();
    if (table == nullptr || table->DataList().empty())
    {
        return nullptr;
    }
    if (cache.Table != table)
    {
        cache.Table = table;
        cache.Rows.clear();
    }
    // Later insertions into a std::map do not move its entries, so pointers handed out earlier
    // stay valid while the cache grows.
    if (auto it = cache.Rows.find(level); it != cache.Rows.end())
    {
        return &it->second;
    }
    // The price of a step is stored under the level it leads to. With a row for 10 to 20, going
    // from level 9 looks up 10 and already pays that row's cost.
    const Cfg::Pet::CfgShardsUpgrade* row = RowHolding(level + 1);
    if (row == nullptr)
    {
        row = table->DataList().back();
    }
    return &cache.Rows.emplace(level, *row).first->second;
}

void UIEquipment::OnCreate()
{
    Arrange();
    UIEquipmentComps& c = Comps;
    // RefSelectEquip clears the listeners of the three unlock buttons and attaches them again for
    // each selected item. The upgrade-all, summon and close buttons are wired here alone.
    c.mBtnAdUnLock->OnClick().AddListener([this] { OnBtnAdUnLockClicked(); });
    c.mBtnIapUnLock->OnClick().AddListener([this] { OnBtnIapUnLockClicked(); });
    c.mBtnShopUnLock->OnClick().AddListener(
        []
        {
            UniWindowHelper::CloseWindow<UIEquipment>();
            Game::OpenMainTabUIEvent::SendEventMessage(ShopTab, GiftPage, std::any{});
        });
    c.mBtnAllAddLv->OnClick().AddListener([this] { OnBtnAllAddLvClicked(); });
    c.mBtnOpenBox->OnClick().AddListener([this] { OnBtnOpenBoxClicked(); });
    c.mBtnClose->OnClick().AddListener([this] { OnBtnCloseClicked(); });
}

// A layout built from the holder has no kind marks or rarity frames under their areas: they are
// made here, named as a layout file names them.
void UIEquipment::Arrange()
{
    UIEquipmentComps& c = Comps;
    GearView::EnsureKindMarks(*c.mTransEquipFlagIcon);
    // Frames are made only when there are none, so a layout that brings its own keeps them.
    if (c.mTransSelectPropQuaily->GetTransform().ChildCount() == 0)
    {
        for (int k = 0; k < Rarities; ++k)
        {
            // Creation order matters, because RefSelectEquip picks a frame by child index and not
            // by name. The names run from Quaily1 to Quaily7.
            GameObject& frame = GameObject::CreateUI("Quaily" + std::to_string(k + 1),
                                                     &c.mTransSelectPropQuaily->GetTransform());
            frame.GetRectTransform()->StretchToParent();
        }
    }
}

void UIEquipment::OnOpen()
{
    // Clears subscriptions from an earlier opening, so one purchase does not trigger several
    // rebuilds.
    eventGroup.RemoveAll();
    // A purchase can unlock an item, which changes locks, ownership and buttons, so the whole list
    // is rebuilt.
    eventGroup.Add<Game::ShopItemBuySuccessEvent>([this](Game::ShopItemBuySuccessEvent&) { InitEquipData(); });
    UniWindowHelper::PlayWindowAnim(true, &Comps.mTransroot->GetTransform());
    // Read before InitEquipData, which filters the item list by this kind.
    _propsType = UserDatas().Get<PropsType>(0, PropsType::Weapon);
    InitEquipData();
    AddRed();
}

void UIEquipment::OnClose()
{
    eventGroup.RemoveAll();
    SubRed();
}

// Ties the upgrade-all button's red dot to the node of the current kind. SubRed has to undo it
// while the kind is still the same, since it picks the node in the same way.
void UIEquipment::AddRed()
{
    if (Game::RedDotMgr* redDots = Game::RedDotMgr::Instance())
    {
        redDots->AddRedDotNodeView(IsWeapon() ? Game::RedDotMgr::SlimeWeaponEnhance : Game::RedDotMgr::SlimeArmorEnhance,
                                   Comps.mRedPointCompsAllAddLvRedPoint.mGameObject);
        // Set only when a view was really added, so SubRed removes nothing that was not
        // registered.
        redAdded = true;
    }
}

void UIEquipment::SubRed()
{
    Game::RedDotMgr* redDots = Game::RedDotMgr::Instance();
    // Without an earlier AddRed, or on a second call, there is nothing to remove.
    if (redDots == nullptr || !redAdded)
    {
        return;
    }
    redDots->RemoveRedDotView(IsWeapon() ? Game::RedDotMgr::SlimeWeaponEnhance : Game::RedDotMgr::SlimeArmorEnhance);
    Comps.mRedPointCompsAllAddLvRedPoint.Hide();
    redAdded = false;
}

// Rebuilds the window from the config and the player's data: title, item list, one cell per item,
// selection, totals and hints. It runs on opening and after a purchase, an ad reward or upgrade
// all. Cells are reused, so everything an earlier run left on them is overwritten or removed. The
// selection goes back to the equipped item, or to the first usable cell if nothing is equipped.
void UIEquipment::InitEquipData()
{
    UIEquipmentComps& c = Comps;
    _seeAdProps = nullptr;
    // The old marks are taken off before the pointers are dropped, as the same cell may show a
    // different item after the rebuild.
    if (currComps != nullptr)
    {
        PropEquipCompsExt::SetSelect(*currComps, false);
        currComps = nullptr;
    }
    if (currRedPointComps != nullptr)
    {
        PropEquipCompsExt::SetRedPoint(*currRedPointComps, false);
        currRedPointComps = nullptr;
    }
    currRedPointEquipId = 0;

    GearView::ShowKindMark(*c.mTransEquipFlagIcon, Cfg::EnumToString(_propsType));
    // 0 stands for nothing equipped and makes the loop below select the first usable cell.
    int equippedId = 0;
    if (_propsType == PropsType::Weapon || _propsType == PropsType::Armor)
    {
        c.mTmpTitle->SetText(L10nHelper::GetLanguage(IsWeapon() ? WeaponTitleTextId : ArmorTitleTextId));
        c.mTmpBtnOpenBoxTxt->SetText(L10nHelper::GetLanguage(IsWeapon() ? WeaponSummonTextId : ArmorSummonTextId));
        equippedId = GearView::UsingId(IsWeapon());
    }
    else
    {
        Log::Error("未实现");
    }

    // Rows keep their table order, and cell i shows row i.
    _cfgPropsList.clear();
    if (auto* props = Cfg::Global::TbProps::Instance())
    {
        for (const Cfg::Global::CfgProps* row : props->DataList())
        {
            if (row->Type == _propsType)
            {
                _cfgPropsList.push_back(row);
            }
        }
    }
    // With 12 rows and 10 cells the last two rows are not shown; with 8 rows and 10 cells the last
    // two cells are switched off.
    const size_t listed = std::min(_cfgPropsList.size(), c.mPropCompsEquipList.size());
    _equipCompsMap.clear();
    const bool weapon = IsWeapon();
    for (size_t i = 0; i < c.mPropCompsEquipList.size(); ++i)
    {
        PropComps& cell = c.mPropCompsEquipList[i];
        if (i >= listed)
        {
            cell.mGameObject->SetActive(false);
            continue;
        }
        cell.mGameObject->SetActive(true);
        const Cfg::Global::CfgProps& row = *_cfgPropsList[i];
        // Without this, every rebuild would add another click action, and old ones would still
        // select the item the cell used to show.
        cell.mBtnEquip->OnClick().RemoveAllListeners();
        const std::optional<GearView::Item> item = GearView::Find(weapon, row.Index);
        if (!item)
        {
            // The props row names an item its table lacks: the cell stays empty.
            Log::Error(Format::Composite("UIEquipment: props {0} names {1} {2}, which the table lacks", row.Id,
                                         Cfg::EnumToString(_propsType), row.Index));
            // Such a cell stays visible but gets no click action and no entry in _equipCompsMap,
            // so selecting, upgrading and red-dot marking pass it by.
            PropEquipCompsExt::InitData(cell, false, false, Cfg::RarityType{}, 1, 0);
            PropEquipCompsExt::SetUnLockTips(cell, false, false, Cfg::LockType::None);
            PropEquipCompsExt::SetSelect(cell, false);
            if (cell.mImgicon != nullptr)
            {
                cell.mImgicon->SetSprite(nullptr);
            }
            continue;
        }
        const int id = item->Id;
        const bool owned = GearView::Owned(weapon, id);
        // Leads from an item id to its cell for the later partial redraws. The pointers go into
        // mPropCompsEquipList, so that list must not be resized while they are in use.
        _equipCompsMap[id] = &cell;
        PropEquipCompsExt::InitData(cell, owned, id == equippedId, item->Rarity, GearView::Level(weapon, id),
                                    GearView::Shards(weapon, id));
        const LockState lock = IsAdUnLock(weapon, row);
        PropEquipCompsExt::SetUnLockTips(cell, lock.NeedUnlock, lock.CanUnlock, item->Lock->LockType);
        // Has to come before RefSelectEquip, which copies the large icon from the sprite this cell
        // holds at that moment.
        PropEquipCompsExt::InitIcon(cell, *item->IconPath);
        if (id == equippedId && currComps == nullptr)
        {
            currComps = &cell;
            PropEquipCompsExt::SetSelect(cell, true);
            RefSelectEquip(id, cell);
        }
        else
        {
            PropEquipCompsExt::SetSelect(cell, false);
            // With nothing equipped, the first cell to get this far becomes the selection, and
            // currComps being set keeps later cells from taking over.
            if (equippedId == 0 && currComps == nullptr)
            {
                currComps = &cell;
                PropEquipCompsExt::SetSelect(cell, true);
                RefSelectEquip(id, cell);
            }
        }
        cell.mBtnEquip->OnClick().AddListener(
            [this, id, &cell]
            {
                // Only the highlight moves. currComps is left alone, because OnEquip needs it to
                // find the cell that carries the equipped mark.
                for (auto& [otherId, other] : _equipCompsMap)
                {
                    PropEquipCompsExt::SetSelect(*other, other == &cell);
                }
                RefSelectEquip(id, cell);
            });
    }
    RefTotalEffect();
    RefAllAddLvStatue();
    // Comes after the loop, since it looks up the cell to mark in _equipCompsMap.
    RefMaxEquipRedPoint();
}

// Shows one item in the detail panel: skill, lock state, rarity, level, cost and effects. It also
// decides what the buttons do, by clearing their listeners and adding back only the actions that
// apply now. It must therefore run again after any change to the item's level, shards, ownership
// or equipped state.
void UIEquipment::RefSelectEquip(int id, PropComps& cell)
{
    UIEquipmentComps& c = Comps;
    const bool weapon = IsWeapon();
    // Remembered for the red dot on the use button and for the redraw after upgrade all.
    _currSeeEquipId = id;
    const std::optional<GearView::Item> item = GearView::Find(weapon, id);
    if (!item)
    {
        Log::Error(Format::Composite("UIEquipment: no {0} {1} to show", Cfg::EnumToString(_propsType), id));
        return;
    }
    const bool owned = GearView::Owned(weapon, id);
    const std::string statName = GearView::StatName(weapon);

    // The item's own battle skill and what its level gives.
    auto* skills = Cfg::Battle::TbSkill::Instance();
    if (const Cfg::Battle::CfgSkill* skill = skills != nullptr ? skills->GetOrDefault(item->SkillId) : nullptr)
    {
        c.mTmpEffectMagicTitle->SetText(L10nHelper::GetLanguage(skill->Name));
        // The base value counts ten-thousandths: 2500 becomes 0.25, which the P1 format turns into
        // a percentage with one decimal. The result is then inserted into the translated
        // description.
        const std::string percent =
            Format::Composite("{0:P1}", {static_cast<float>(skill->EffectValue.Base) / 10000.0f});
        c.mTmpEffectMagicValue->SetText(Format::Composite(L10nHelper::GetLanguage(skill->Des), {percent}));
        c.mTmpEffectMagicCoolTime->SetText(Format::Composite("{0}s", {skill->CoolDown}));
    }
    else
    {
        Log::Error(Format::Composite("UIEquipment: {0} {1} carries skill {2}, which TbSkill lacks",
                                     Cfg::EnumToString(_propsType), id, item->SkillId));
        // Emptied so that the skill of the item viewed before does not remain on screen.
        c.mTmpEffectMagicTitle->SetText("");
        c.mTmpEffectMagicValue->SetText("");
        c.mTmpEffectMagicCoolTime->SetText("");
    }

    const int equippedId = GearView::UsingId(weapon);
    const bool equipped = equippedId == id;
    const int level = GearView::Level(weapon, id);
    const int shards = GearView::Shards(weapon, id);
    const std::optional<std::int64_t> usingEffect = GearView::UsingEffect(weapon);

    // The actions added below are bound to one item. If earlier ones stayed attached, a single
    // click would also act on items viewed before.
    for (UIButtonSuper* button : {c.mBtnUse, c.mBtnAddLv, c.mBtnAdUnLock, c.mBtnShopUnLock, c.mBtnIapUnLock})
    {
        button->OnClick().RemoveAllListeners();
    }
    c.mBtnAdUnLock->OnClick().AddListener([this] { OnBtnAdUnLockClicked(); });
    c.mBtnIapUnLock->OnClick().AddListener([this] { OnBtnIapUnLockClicked(); });

    const Cfg::Global::CfgProps* row = nullptr;
    // Finds the props row for the item, which the lock check and the unlock handlers work with.
    // Without one, the default lock state means no unlock button is shown and _seeAdProps becomes
    // null.
    for (const Cfg::Global::CfgProps* listedRow : _cfgPropsList)
    {
        if (listedRow->Index == id)
        {
            row = listedRow;
            break;
        }
    }
    const LockState lock = row != nullptr ? IsAdUnLock(weapon, *row) : LockState{};
    const Cfg::LockType lockType = item->Lock->LockType;
    // All three flags compare the same lock type, so at most one is true and at most one unlock
    // button appears. An item locked in some other way gets the use and level-up buttons, with the
    // use button grey as long as it is not owned.
    const bool ad = lock.NeedUnlock && lockType == Cfg::LockType::Ad;
    const bool package = lock.NeedUnlock && lockType == Cfg::LockType::Package;
    const bool pay = lock.NeedUnlock && lockType == Cfg::LockType::Pay;
    SetShown(c.mBtnAdUnLock, ad);
    // The grey cover depends on the previous item in the chain, while the button underneath keeps
    // its click action and explains the refusal with a tip.
    SetShown(c.mTransAdUnLockGray, !lock.CanUnlock);
    SetShown(c.mBtnShopUnLock, package);
    // Copied by value into the click action, which runs long after the local item is gone.
    const Cfg::LockCfg lockCfg = *item->Lock;
    c.mBtnShopUnLock->OnClick().AddListener(
        [lockCfg]
        {
            UniWindowHelper::CloseWindow<UIEquipment>();
            Game::OpenMainTabUIEvent::SendEventMessage(ShopTab, GiftPage, std::any{lockCfg});
        });
    SetShown(c.mBtnIapUnLock, pay);
    if (pay)
    {
        auto* shop = Cfg::Purchase::TbShopItem::Instance();
        // For a paid lock the first parameter is the shop item's id. The price text falls back to
        // question marks when no shop row is found.
        const auto* shopRow = shop != nullptr && !lockCfg.LockParams.empty()
                                  ? shop->GetOrDefault(lockCfg.LockParams[0])
                                  : nullptr;
        c.mTmpBtnIapUnLockTxt->SetText(shopRow != nullptr ? shopRow->GetSdkPrice() : "???");
    }
    SetShown(c.mBtnUse, !ad && !package && !pay);
    SetShown(c.mBtnAddLv, !ad && !package && !pay);
    // Null while the previous item in the chain is closed. The ad and purchase handlers take that
    // as the sign that this item cannot be unlocked yet.
    _seeAdProps = lock.CanUnlock ? row : nullptr;

    c.mImgSelectPropIcon->SetSprite(cell.mImgicon != nullptr ? cell.mImgicon->GetSprite() : nullptr);
    Transform& frames = c.mTransSelectPropQuaily->GetTransform();
    for (size_t k = 0; k < frames.ChildCount(); ++k)
    {
        // Frames are hidden by scaling them to zero: for a rarity numbered 3 the child at index 2
        // gets scale 1 and all others 0.
        const float scale = static_cast<int>(item->Rarity) == static_cast<int>(k) + 1 ? 1.0f : 0.0f;
        frames.GetChild(k).SetLocalScale({scale, scale, scale});
    }
    c.mTmpequipName->SetText(L10nHelper::GetLanguage(item->Name));
    c.mTmpquality->SetText(Cfg::RarityTypeExt::GetLanguage(item->Rarity));
    c.mTmpLv->SetText(Format::Composite("{0}.{1}", {L10nHelper::GetLanguage(LevelTextId), level}));

    // Beyond the top level the effect is the fixed maximum and the bar is full. The level-up
    // button had its listeners cleared above and gets none here, so pressing it does nothing.
    if (level > TopLevel)
    {
        c.mTmpeffectOwn->SetText(GearView::EffectLine(statName, BigInteger(item->MaxOwnedEffect)));
        c.mTmpLvProgress->SetText(L10nHelper::GetLanguage(TopLevelTextId));
        c.mRectlvbar->SetSizeDelta(BarFullSize);
        SetShown(c.mTransBtnAddLvGray, true);
    }
    else
    {
        c.mTmpeffectOwn->SetText(GearView::EffectLine(statName, BigInteger(item->OwnedEffect->GetValue(level))));
        const Cfg::Pet::CfgShardsUpgrade* cost = GetShardsUpGradData(level);
        const int price = cost != nullptr ? cost->Cost : 0;
        c.mTmpLvProgress->SetText(Format::Composite("{0}/{1}", {shards, price}));
        // A band priced at nothing counts as paid rather than dividing by it.
        const float fill = price > 0 ? std::min(static_cast<float>(shards) / static_cast<float>(price), 1.0f) : 1.0f;
        // With 30 shards and a price of 40 the bar fills to 0.75 of its width and the button stays
        // grey. With 55 shards the ratio is capped at 1, so the bar does not outgrow its frame.
        c.mRectlvbar->SetSizeDelta({fill * BarFullSize.x, BarFullSize.y});
        SetShown(c.mTransBtnAddLvGray, fill < 1);
        if (fill >= 1)
        {
            // The action is attached only when the price is covered, so the button is blocked by
            // having no listener and not just by its grey look.
            c.mBtnAddLv->OnClick().AddListener([this, id, &cell] { OnLevelUp(id, cell); });
        }
    }

    const std::int64_t effect = item->EquippedEffect->GetValue(level);
    c.mTmpeffectUse->SetText(GearView::EffectLine(statName, BigInteger(effect)));
    SetShown(c.mTransBtnUseGray, equipped || !owned);
    c.mRedPointCompsUseRedPoint.Hide();
    // The use button acts only for an owned item that is not already worn; in the other cases it
    // is grey and has no action.
    if (owned && !equipped)
    {
        // The dot appears only if the item in view is the one RefMaxEquipRedPoint last picked out.
        if (currRedPointEquipId != 0 && currRedPointEquipId == _currSeeEquipId)
        {
            c.mRedPointCompsUseRedPoint.Show(Game::RedDotType::RedDot, false);
        }
        c.mBtnUse->OnClick().AddListener([this, id, &cell] { OnEquip(id, cell); });
    }
    // Without an equipped item an empty value is passed in place of an effect, so nothing equipped
    // can be told apart from an effect of zero.
    GearView::ShowDiff(*c.mRecteffectUseDiff, *c.mTmpeffectUseDiffUp, *c.mTmpeffectUseDiffDown, equipped,
                       equippedId != 0 ? usingEffect : std::nullopt, effect);
}

// Raises one item by one level and redraws what depends on it. When the data manager refuses, the
// method logs and returns before any redraw or save.
void UIEquipment::OnLevelUp(int id, PropComps& cell)
{
    Sound(Cfg::SoundType::CommonEnhance);
    Game::DataMgrEquip* equip = GearView::Equip();
    int newLevel = 0;
    int newNum = 0;
    // The call fills newLevel and newNum, which are then used for the cell's level and shard
    // display.
    const bool done = equip != nullptr &&
                      (IsWeapon() ? equip->UpgradeWeapon(id, newLevel, newNum) : equip->UpgradeArmor(id, newLevel, newNum));
    if (!done)
    {
        Log::Error("升级错误");
        return;
    }
    // Works out the price of the next level and attaches the level-up action again only if the
    // remaining shards cover it.
    RefSelectEquip(id, cell);
    PropEquipCompsExt::SetLevelData(cell, GearView::Owned(IsWeapon(), id), newLevel, newNum);
    RefTotalEffect();
    SaveData();
}

void UIEquipment::OnEquip(int id, PropComps& cell)
{
    Sound(Cfg::SoundType::CommonEquip);
    Game::DataMgrEquip* equip = GearView::Equip();
    const bool done = equip != nullptr && (IsWeapon() ? equip->EquipWeapon(id) : equip->EquipArmor(id));
    if (!done)
    {
        Log::Error("穿戴错误");
        return;
    }
    // currComps is the cell with the equipped mark, which has to come off before the pointer moves
    // to the new cell. If nothing was worn, it is the first selected cell.
    if (currComps != nullptr)
    {
        PropEquipCompsExt::SetUsingTips(*currComps, false);
    }
    PropEquipCompsExt::SetUsingTips(cell, true);
    currComps = &cell;
    // Needs the new equipped state, so it follows the equip call; it then greys the use button and
    // removes its action.
    RefSelectEquip(id, cell);
    SaveData();
}

// Common last step of levelling, equipping and upgrade all. It announces the changed stats, saves
// the data, and refreshes the upgrade-all button and the red dot, both of which can change with
// any of these actions.
void UIEquipment::SaveData()
{
    Game::EuipStatsValueChange::SendEventMessage();
    RefAllAddLvStatue();
    if (Game::DataMgrCore* core = Game::DataMgrCore::Instance())
    {
        core->SaveData(false);
    }
    RefMaxEquipRedPoint();
}

// Shows the summed bonus of all owned items of the current kind, or that of a default number if
// the equipment manager is absent. The percent sign is added here, after the formatter's output.
void UIEquipment::RefTotalEffect()
{
    const Game::DataMgrEquip* equip = GearView::Equip();
    const BigInteger total =
        equip == nullptr ? BigInteger() : IsWeapon() ? equip->GetOwnedWeaponTotalStats() : equip->GetOwnedArmorTotalStats();
    Comps.mTmpeffectTotal->SetText(
        Format::Composite(L10nHelper::GetLanguage(IsWeapon() ? WeaponTotalTextId : ArmorTotalTextId),
                          {Game::BigIntegerFormatter::AAFormatPercent(total) + "%"}));
}

namespace
{

// Returns a pointer to the account's own map, not a copy, so levels written later show through it.
// Null means that no account or equipment data is loaded.
const Platform::OrderedMap<int, int>* LevelMap(bool weapon)
{
    const Game::DataMgrCore* core = Game::DataMgrCore::Instance();
    const Game::AccountData* data = core != nullptr ? core->Data() : nullptr;
    if (data == nullptr || !data->EquipData)
    {
        return nullptr;
    }
    return weapon ? &data->EquipData->WeaponsLevel : &data->EquipData->ArmorsLevel;
}

}  // namespace

void UIEquipment::RefAllAddLvStatue()
{
    // One item that can be raised is enough to enable the button, so the search stops at the
    // first.
    bool possible = false;
    if (const auto* levels = LevelMap(IsWeapon()))
    {
        for (const auto& [id, level] : *levels)
        {
            // Past the last priced level the single level-up stops, and so does upgrade all.
            const Cfg::Pet::CfgShardsUpgrade* row = RowHolding(level + 1);
            const int shards = GearView::Shards(IsWeapon(), id);
            // The check for more than zero shards matters in a band that costs nothing: upgrade
            // all skips items without shards, so they must not light up the button either.
            if (row != nullptr && shards > 0 && shards >= row->Cost)
            {
                possible = true;
                break;
            }
        }
    }
    SetShown(Comps.mTransBtnAllAddLvGray, !possible);
}

// Moves the red dot to the item the equipment manager reports as better. The old mark is cleared
// first, so when there is no such item the method can simply return.
void UIEquipment::RefMaxEquipRedPoint()
{
    if (currRedPointComps != nullptr)
    {
        PropEquipCompsExt::SetRedPoint(*currRedPointComps, false);
    }
    currRedPointComps = nullptr;
    currRedPointEquipId = 0;
    const Game::DataMgrEquip* equip = GearView::Equip();
    int cfgId = 0;
    if (equip == nullptr || !(IsWeapon() ? equip->HasHighStatsWeapon(cfgId) : equip->HasHighStatsArmor(cfgId)))
    {
        return;
    }
    // The id is kept even if no cell shows the item, whereas currRedPointComps is set only for a
    // cell that was really marked.
    currRedPointEquipId = cfgId;
    if (auto it = _equipCompsMap.find(cfgId); it != _equipCompsMap.end())
    {
        PropEquipCompsExt::SetRedPoint(*it->second, true);
        currRedPointComps = it->second;
    }
}

// Finds the cell of the best owned item. It answers only for the kind the window currently shows,
// because the cells of the other kind do not exist at that moment.
PropComps* UIEquipment::GetMaxEquipment(bool isWeapon)
{
    if (isWeapon != IsWeapon())
    {
        return nullptr;
    }
    const Game::DataMgrEquip* equip = GearView::Equip();
    if (equip == nullptr)
    {
        return nullptr;
    }
    const auto [id, effect] = isWeapon ? equip->GetOwnedBestWeaponIdAdnStats() : equip->GetOwnedBestArmorIdAdnStats();
    // An id of 0 or an effect that is not above zero counts as having no best item.
    if (id == 0 || !(BigInteger(0) < effect))
    {
        return nullptr;
    }
    auto it = _equipCompsMap.find(id);
    return it != _equipCompsMap.end() ? it->second : nullptr;
}

// Raises every item as far as its shards allow. All results are worked out first and applied
// afterwards, then the result window opens and this window is rebuilt and saved.
void UIEquipment::OnBtnAllAddLvClicked()
{
    UIEquipmentComps& c = Comps;
    // The grey cover doubles as the enabled state, so RefAllAddLvStatue has to be run after every
    // change to levels or shards.
    if (c.mTransBtnAllAddLvGray->GetGameObject().ActiveSelf())
    {
        return;
    }
    Sound(Cfg::SoundType::CommonEnhanceAll);
    const bool weapon = IsWeapon();
    const auto* levels = LevelMap(weapon);
    Game::DataMgrEquip* equip = GearView::Equip();
    if (levels == nullptr || equip == nullptr)
    {
        return;
    }
    // Spent and Rest add up to the shards the item had before the upgrade.
    struct Gain
    {
        int Id;
        int NewLevel;
        int Spent;
        int Rest;
    };
    UIPropUpGradle::LevelMap result;
    std::vector<Gain> gains;
    // A copy: the walk writes the levels it reads.
    const Platform::OrderedMap<int, int> walk = *levels;
    for (const auto& [id, startLevel] : walk)
    {
        const int shards = GearView::Shards(weapon, id);
        if (shards == 0)
        {
            continue;
        }
        int level = startLevel;
        int rest = shards;
        // Stops where the single level-up stops: no row holds the next level.
        for (const Cfg::Pet::CfgShardsUpgrade* row = RowHolding(level + 1); row != nullptr && rest >= row->Cost;
             row = RowHolding(level + 1))
        {
            rest -= row->Cost;
            ++level;
        }
        if (level > startLevel)
        {
            // The result window gets the old and new level of each raised item; items that stay at
            // their level are left out.
            result[id] = {startLevel, level};
            gains.push_back({id, level, shards - rest, rest});
        }
    }
    // Every gain is applied; only the cells that exist are redrawn.
    for (const Gain& gain : gains)
    {
        if (auto it = _equipCompsMap.find(gain.Id); it != _equipCompsMap.end())
        {
            PropEquipCompsExt::SetLevelData(*it->second, true, gain.NewLevel, gain.Rest);
        }
        if (weapon)
        {
            equip->UpgradeWeaponAll(gain.Id, gain.NewLevel, gain.Spent);
        }
        else
        {
            equip->UpgradeArmorAll(gain.Id, gain.NewLevel, gain.Spent);
        }
    }
    // Nothing was raised, so there is no result to show and nothing to save.
    if (gains.empty())
    {
        return;
    }
    UniWindowHelper::OpenWindowAsync<UIPropUpGradle>({_propsType, result});
    if (auto it = _equipCompsMap.find(_currSeeEquipId); it != _equipCompsMap.end())
    {
        RefSelectEquip(_currSeeEquipId, *it->second);
    }
    // Also puts the selection back on the equipped item, or on the first usable cell if there is
    // none.
    InitEquipData();
    SaveData();
}

// Only asks whether to watch the ad. The item is granted in OnAdReward.
void UIEquipment::OnBtnAdUnLockClicked()
{
    const bool weapon = IsWeapon();
    if (_seeAdProps == nullptr)
    {
        Game::ShowCommonTipsEvent::SendEventMessage(weapon ? WeaponFrontLockedTipId : ArmorFrontLockedTipId);
        return;
    }
    const std::optional<GearView::Item> item = GearView::Find(weapon, _seeAdProps->Index);
    if (!item || item->Lock->LockParams.empty())
    {
        Log::Error("配置表不存在");
        return;
    }
    Game::DataMgrCore* core = Game::DataMgrCore::Instance();
    // The ad manager is reached by casting the core data manager; the cast gives null if that
    // object does not include it, and the check below covers this case.
    auto* ads = core != nullptr ? dynamic_cast<Game::DataMgrAd*>(core) : nullptr;
    const Cfg::Output::CfgAdConfig* cfg = nullptr;
    int dayCnt = 0, totalCnt = 0, nextTime = 0;
    // For an ad lock the first parameter is the id of the ad configuration. GetAd also fills in
    // counters, which this method does not use.
    if (ads == nullptr || !ads->GetAd(item->Lock->LockParams[0], cfg, dayCnt, totalCnt, nextTime) || cfg == nullptr)
    {
        Log::Error(Format::Composite("UIEquipment: no ad configuration {0}", item->Lock->LockParams[0]));
        return;
    }
    const std::string prompt = Format::Composite(
        L10nHelper::GetLanguage(cfg->AdText),
        {Cfg::RarityTypeExt::GetLanguage(_seeAdProps->Rarity), Comps.mTmpTitle->GetText()});
    // The cast passes the interface pointer and not one to this class, so the tip window needs to
    // know nothing more than IAdAction.
    UniWindowHelper::OpenWindowAsync<UICommAdTip>({static_cast<IAdAction*>(this), cfg, prompt});
}

void UIEquipment::OnAdReward(Cfg::AdType adType)
{
    // Rewards for other ad types are ignored, and so is one that arrives when no unlockable item
    // is selected.
    if (adType != Cfg::AdType::EquipUnlockAd || _seeAdProps == nullptr)
    {
        return;
    }
    const std::optional<GearView::Item> item = GearView::Find(IsWeapon(), _seeAdProps->Index);
    Game::DataMgrCore* core = Game::DataMgrCore::Instance();
    if (!item || item->Lock->LockParams.empty() || core == nullptr)
    {
        return;
    }
    if (auto* ads = dynamic_cast<Game::DataMgrAd*>(core))
    {
        ads->AddAdCount(item->Lock->LockParams[0], false);
    }
    const Cfg::Global::CfgProps* props = _seeAdProps;
    // The item is granted by adding one unit of its props row, so the id used here is the row's Id
    // and not the Index that the equipment lookup takes.
    core->HandlePropsDelta(props->Id, BigInteger(1), false, Game::PropsDeltaType::Drop_AdEquip);
    UniWindowHelper::OpenWindowAsync<UICommGet>({Game::RewardList{{props, BigInteger(1)}}});
    // Runs after the grant so that the new ownership is shown. It also resets _seeAdProps, which
    // is why the row was held in a local.
    InitEquipData();
}

void UIEquipment::OnBtnIapUnLockClicked()
{
    // Returns without a message if the previous item in the chain is still closed, unlike the ad
    // button, which shows a tip.
    if (_seeAdProps == nullptr)
    {
        return;
    }
    const std::optional<GearView::Item> item = GearView::Find(IsWeapon(), _seeAdProps->Index);
    if (!item || item->Lock->LockParams.empty())
    {
        Log::Error("配置表不存在");
        return;
    }
    auto* shop = Cfg::Purchase::TbShopItem::Instance();
    const Cfg::Purchase::CfgShopItem* row = shop != nullptr ? shop->GetOrDefault(item->Lock->LockParams[0]) : nullptr;
    if (row == nullptr)
    {
        Log::Error("商品表不存在");
        return;
    }
    // Nothing is redrawn here: the rebuild follows from the purchase-success event that OnOpen
    // subscribed to.
    ShopItemExt::HandlerShopItem(*row);
}

void UIEquipment::OnBtnOpenBoxClicked()
{
    UniWindowHelper::CloseWindow<UIEquipment>();
    Game::OpenMainTabUIEvent::SendEventMessage(ShopTab, SummonPage, std::any{});
}

void UIEquipment::OnBtnCloseClicked()
{
    // The window closes in the callback once the closing animation is done; closing it right away
    // would cut the animation off.
    UniWindowHelper::PlayWindowAnim(false, &Comps.mTransroot->GetTransform(),
                                    [] { UniWindowHelper::CloseWindow<UIEquipment>(); });
}

// Gives the guide the button of the best owned weapon or armor to point at. The result is null for
// other kinds, when the window shows the other kind, or when no cell holds such an item, so
// callers have to check it.
GameObject* UIEquipment::GetGuideBestItemButton(Game::GuideBestItem kind)
{
    if (kind != Game::GuideBestItem::Weapon && kind != Game::GuideBestItem::Armor)
    {
        return nullptr;
    }
    PropComps* cell = GetMaxEquipment(kind == Game::GuideBestItem::Weapon);
    return cell != nullptr && cell->mBtnEquip != nullptr ? &cell->mBtnEquip->GetGameObject() : nullptr;
}

}  // namespace Ostrand::UI
