/*
 * Runs the pet page: a row of slots for the pets in use, a list of the valid pets and the
 * upgrade-all button. Game events do not redraw directly; they set a flag through RequestRefresh,
 * and one routine redraws on the next frame. Putting on a pet fills the first empty open slot or,
 * if none is free, enters a ready-up state in which the player picks an occupied slot to replace.
 * Locked slots lead to an unlock hint or to an ad tip, whose reward comes back through OnAdReward
 * and triggers a redraw of the slots.
 */
#include "ui/hero/UIPet.h"

#include <algorithm>
#include <string>

#include "config/global/CfgCommon.h"
#include "config/output/CfgAdConfig.h"
#include "config/pet/CfgPet.h"
#include "core/assets/SpriteLoadHelper.h"
#include "core/events/GrowthEvents.h"
#include "core/events/StatsEvents.h"
#include "core/events/UIControlEvents.h"
#include "core/l10n/L10nHelper.h"
#include "core/reddot/RedDotMgr.h"
#include "core/unlock/SystemUnLockMgr.h"
#include "core/util/BigIntegerFormatter.h"
#include "liveops/FamilyRef.h"
#include "platform/Engine.h"
#include "platform/Format.h"
#include "platform/Log.h"
#include "progression/DataMgrAd.h"
#include "progression/DataMgrPet.h"
#include "ui/hero/UIPetInfo.h"
#include "ui/hero/UIPropUpGradle.h"
#include "ui/shell/BuiltLayout.h"
#include "ui/shell/PropEquipCompsExt.h"
#include "ui/shell/UICommAdTip.h"
#include "ui/shell/UniWindowHelper.h"

namespace Ostrand::UI
{

using namespace Platform;
using Cfg::Pet::CfgPet;
using Game::L10nHelper;
using Game::PetData;
namespace ShardLevels = Game::ShardLevels;

namespace
{

constexpr int EffectTextId = 420008;
constexpr int FrontSlotsFirstTextId = 423007;

// The reference is a function-local static, built on the first call and shared by later ones. The
// result can be null, so callers test it or rely on a non-null Record().
Game::DataMgrPet* Pets()
{
    static Game::FamilyRef<Game::DataMgrPet> ref;
    return ref.WithRecord();
}

Game::DataMgrAd* Ads()
{
    static Game::FamilyRef<Game::DataMgrAd> ref;
    return ref.WithRecord();
}

// Null when the table is not there or has no such id; callers have to handle both the same way.
const CfgPet* PetRow(int id)
{
    auto* table = Cfg::Pet::TbPet::Instance();
    return table != nullptr ? table->GetOrDefault(id) : nullptr;
}

const Cfg::Global::CfgCommon* Common()
{
    auto* table = Cfg::Global::TbCommon::Instance();
    return table != nullptr ? &table->Data() : nullptr;
}

// Returns a pointer into the live record, not a copy, so later reads through it see changes made
// in between. A non-null result also means Pets() was non-null in this call.
const PetData* Record()
{
    const Game::DataMgrPet* pets = Pets();
    if (pets == nullptr)
    {
        return nullptr;
    }
    // A read through the family makes the record's pet part when a new record lacks it.
    (void)pets->GetShopPetExp();
    const auto& part = Game::DataMgrCore::Instance()->Data()->PetData;
    return part ? &*part : nullptr;
}

// Both overloads accept null, so optional widgets can be passed without a check.
void SetShown(Component* part, bool shown)
{
    if (part != nullptr)
    {
        part->GetGameObject().SetActive(shown);
    }
}

void SetShown(GameObject* node, bool shown)
{
    if (node != nullptr)
    {
        node->SetActive(shown);
    }
}

// Without the unlock manager everything counts as locked.
bool Unlocked(const Cfg::LockCfg& lock)
{
    const Game::SystemUnLockMgr* unlocks = Game::SystemUnLockMgr::Instance();
    return unlocks != nullptr && unlocks->CheckItemIsUnlocked(lock);
}

// No front pet, or the front pet's own rule is met.
bool FrontOpen(const Cfg::LockCfg& lock)
{
    if (lock.FrontId == 0)
    {
        return true;
    }
    const CfgPet* front = PetRow(lock.FrontId);
    // Looks one step back only. If pet 3 names pet 2 as its front, pet 2's own rule is tested, and
    // whatever stands in front of pet 2 is not followed. A front pet missing from the table counts
    // as not open.
    return front != nullptr && Unlocked(front->LockCfg);
}

}  // namespace

// Slots run in a fixed order: opened by stage, opened by ad, locked by ad, locked by stage. With
// siteCount 2, adUnlocked 1, adLocked 1 and adTotal 2, slots 0 to 2 are open, slot 3 is ad locked
// with ad index 1, and slot 4 is stage locked with site index 2. The ad index counts the ad slots
// already opened, and the site index leaves out the ad slots. An index of -1 means it does not
// apply to that kind.
UIPet::SlotLayout UIPet::LayoutOf(int i, int siteCount, int adUnlocked, int adLocked, int adTotal)
{
    if (i < siteCount + adUnlocked)
    {
        return {SlotKind::Open, -1, -1};
    }
    if (i < siteCount + adUnlocked + adLocked)
    {
        return {SlotKind::AdLocked, i - siteCount, -1};
    }
    return {SlotKind::StageLocked, -1, i - adTotal};
}

void UIPet::OnCreate()
{
    Arrange();
    if (auto* table = Cfg::Pet::TbPet::Instance())
    {
        // Collected once and kept in table order. Cell k of the pet list stands for validPets[k]
        // throughout the page, so the order must not change later.
        for (const CfgPet* row : table->DataList())
        {
            if (row->Valid)
            {
                validPets.push_back(row);
            }
        }
    }
    if (Game::RedDotMgr* dots = Game::RedDotMgr::Instance())
    {
        dots->AddRedDotNodeView(Game::RedDotMgr::PetUpgradeAll, Comps.mRedPointCompsRedPoint.mGameObject);
    }
    // A change in the site count touches only the slots, so it asks for the cheaper redraw; the
    // events below also affect the pet list and ask for a full one.
    eventGroup.Add<Game::PetSiteCountUpdateEvent>([this](Game::PetSiteCountUpdateEvent&) { RequestRefresh(true); });
    eventGroup.Add<Game::PetUpgrade>([this](Game::PetUpgrade&) { RequestRefresh(false); });
    eventGroup.Add<Game::UsingPetChangeEvent>([this](Game::UsingPetChangeEvent&) { RequestRefresh(false); });
    eventGroup.Add<Game::PetUnlocked>([this](Game::PetUnlocked&) { RequestRefresh(false); });
    eventGroup.Add<Game::UIPetInfoEquipEvent>(
        [this](Game::UIPetInfoEquipEvent& m)
        {
            const Game::DataMgrPet* pets = Pets();
            // The info window's equip event works as a toggle: a pet in use is taken off, another
            // one is put on.
            OnSwitchPet(pets != nullptr && pets->CheckPetIsUsing(m.PetId), m.PetId);
        });
    Comps.mOBtnCancelUp->OnClick().AddListener([this] { CancelReadyUp(); });
    Comps.mBtnUpgradeAll->OnClick().AddListener([this] { OnBtnUpgradeAllClicked(); });
    // The page starts outside the ready-up state, whatever visibility the layout came with.
    SetShown(Comps.mOBtnCancelUp, false);
    HideSlotSelects();
}

// A layout built from the holder is flat: the ad cover, the slot badge and the ad tip go into the
// lock button (an open slot hides only that), the waiting pet into the ready-up overlay.
void UIPet::Arrange()
{
    UIPetComps& c = Comps;
    if (!BuiltLayout::IsFlat(*c.mOBtnCancelUp, *c.mTransPanel))
    {
        return;
    }
    for (UsingPetComps& slot : c.mUsingPetCompsPosList)
    {
        BuiltLayout::Nest(*slot.mTransAdLock, *slot.mOBtnLock, {0, 0}, {1, 1});
        BuiltLayout::Nest(slot.mRedPointCompsRedPoint.mGameObject->GetTransform(), *slot.mOBtnLock, {0.7f, 0.7f},
                          {1, 1});
        BuiltLayout::Nest(slot.mLockTipsCompsAdTips.mGameObject->GetTransform(), *slot.mOBtnLock, {0, 0},
                          {0.5f, 0.3f});
        // Switches off tap detection on both images, so they do not block controls lying beneath
        // them.
        for (Graphic* g : {static_cast<Graphic*>(slot.mImgBg), static_cast<Graphic*>(slot.mImgPet)})
        {
            g->SetRaycastTarget(false);
        }
    }
    BuiltLayout::Nest(c.mPropCompsReadyPet.mGameObject->GetTransform(), *c.mOBtnCancelUp, {0.4f, 0.4f},
                      {0.6f, 0.6f});
}

void UIPet::OnOpen()
{
    Refresh();
}

void UIPet::OnClose()
{
    // Leaves the ready-up state, so the page does not reopen with the overlay up and a pet still
    // waiting.
    if (readyUpPet != nullptr)
    {
        CancelReadyUp();
    }
}

void UIPet::OnDestroy()
{
    if (Game::RedDotMgr* dots = Game::RedDotMgr::Instance())
    {
        dots->RemoveRedDotView(Game::RedDotMgr::PetUpgradeAll);
    }
    // The handlers capture this page, so they have to go before it does.
    eventGroup.RemoveAll();
    // A waiting routine would resume inside this object, so it is stopped here. Without an engine
    // only the handle is cleared.
    if (refreshRoutine.IsValid())
    {
        if (Engine* engine = Engine::Current())
        {
            engine->Routines().Stop(refreshRoutine);
        }
        refreshRoutine = {};
    }
}

void UIPet::Refresh()
{
    // Both flags are cleared before drawing. A routine still waiting then finds nothing to do, and
    // a request raised during the redraw is kept for the next one.
    pendingFull = false;
    pendingSlots = false;
    RefreshUsingPets();
    RefreshPetsView();
    RefreshEffect();
}

// An upgrade-all levels dozens of pets, each level announced: the page redraws once for all of them.
void UIPet::RequestRefresh(bool slotsOnly)
{
    (slotsOnly ? pendingSlots : pendingFull) = true;
    Engine* engine = Engine::Current();
    // Without an engine there is no next frame to wait for, so the redraw happens on the spot.
    if (engine == nullptr)
    {
        Refresh();
        return;
    }
    // One routine waits at a time. If 30 upgrade events arrive in a frame, the first starts it and
    // the other 29 only set a flag that is already set.
    if (!refreshRoutine.IsValid() || !engine->Routines().IsRunning(refreshRoutine))
    {
        refreshRoutine = engine->Routines().Start(DeferredRefresh());
    }
}

Routine UIPet::DeferredRefresh()
{
    co_await NextFrame();
    // Cleared before the redraw: a request raised while drawing must start a new routine, since
    // this one is past its check of the flags and would not serve it.
    refreshRoutine = {};
    // A full refresh includes the slots, so a pending slot request needs no work of its own here.
    if (pendingFull)
    {
        Refresh();
    }
    else if (pendingSlots)
    {
        pendingSlots = false;
        RefreshUsingPets();
    }
}

void UIPet::RefreshUsingPets()
{
    const PetData* record = Record();
    const Game::DataMgrPet* pets = Pets();
    // This covers pets as well, because Record() is null whenever Pets() is.
    if (record == nullptr)
    {
        return;
    }
    const int siteCount = record->UnlockedPetSiteCount;
    const ShardLevels::AdSites ads = pets->GetPetSiteAdLockInfo();
    const Cfg::Global::CfgCommon* common = Common();
    for (int i = 0; i < static_cast<int>(Comps.mUsingPetCompsPosList.size()); ++i)
    {
        UsingPetComps& slot = Comps.mUsingPetCompsPosList[size_t(i)];
        const SlotLayout layout = LayoutOf(i, siteCount, ads.Unlocked, ads.Locked, ads.Total);
        // Listeners are added afresh at each redraw. Without this clearing they would pile up, and
        // one tap would act several times with outdated pets.
        slot.mBtnBg->OnClick().RemoveAllListeners();
        slot.mOBtnSelect->OnClick().RemoveAllListeners();
        slot.mOBtnLock->OnClick().RemoveAllListeners();
        if (layout.Kind == SlotKind::Open)
        {
            SetShown(slot.mOBtnLock, false);
            // The id list may be shorter than the row of slots; a slot past its end counts as
            // empty.
            const int petId = size_t(i) < record->UsingPetIds.size() ? record->UsingPetIds[size_t(i)] : 0;
            const CfgPet* pet = petId != 0 ? PetRow(petId) : nullptr;
            if (petId != 0 && pet == nullptr)
            {
                // A pet the tables lack: an empty cell that a ready-up can still replace.
                Log::Error(Format::Composite("UIPet: slot {0} holds pet {1}, which TbPet lacks", i, petId));
            }
            // Goes by the id, not the row: a slot holding an unknown pet shows neither the add
            // mark nor a picture.
            SetShown(slot.mTransAdd, petId == 0);
            SetShown(slot.mImgPet, pet != nullptr);
            if (pet != nullptr)
            {
                Game::SpriteLoadHelper::LoadSprite(*slot.mImgPet, pet->IconPath, false);
                Game::SpriteLoadHelper::LoadSprite(*slot.mImgBg,
                                                   Format::Composite(SlotFramePath, static_cast<int>(pet->Rarity)),
                                                   false);
                slot.mBtnBg->OnClick().AddListener(
                    [pet] { UniWindowHelper::OpenWindowAsync<UIPetInfo>({pet, false}); });
            }
            else
            {
                Game::SpriteLoadHelper::LoadSprite(*slot.mImgBg, EmptySlotFramePath, false);
            }
            // The same non-zero id test as in ShowReadyUpUI, which decides where the select button
            // appears. The two have to agree, or a visible button would do nothing.
            if (petId != 0)
            {
                slot.mOBtnSelect->OnClick().AddListener([this, i] { SelectSlot(i); });
            }
            continue;
        }
        const bool adLocked = layout.Kind == SlotKind::AdLocked;
        SetShown(slot.mTransAdLock, adLocked);
        bool badge = false;
        bool nextAd = false;
        // If the common table or the rule for this ad slot is absent, both marks stay off, but the
        // slot still shows as locked.
        if (adLocked && common != nullptr && size_t(layout.AdLockIndex) < common->PetSiteAdLockCfgs.size())
        {
            const Cfg::LockCfg& rule = common->PetSiteAdLockCfgs[size_t(layout.AdLockIndex)];
            // FrontId counts from 1 and is met once that many stage sites are open. With FrontId
            // 3, two open sites give 2 < 2, no badge; three give 2 < 3, and the badge shows.
            badge = rule.FrontId - 1 < siteCount;
            // The index of an ad-locked slot is at least ads.Unlocked, so this holds only for the
            // first one still locked. With one ad slot opened, index 1 passes and index 2 does
            // not.
            nextAd = layout.AdLockIndex <= ads.Unlocked;
        }
        if (badge)
        {
            slot.mRedPointCompsRedPoint.Show(Game::RedDotType::Ad, false);
        }
        else
        {
            slot.mRedPointCompsRedPoint.Hide();
        }
        SetShown(slot.mLockTipsCompsAdTips.mGameObject, badge);
        SetShown(slot.mLockTipsCompsAdTips.mTransAdbg, nextAd);
        SetShown(slot.mOBtnLock, true);
        // The layout is captured by value, as the local one is gone by the time of the tap.
        slot.mOBtnLock->OnClick().AddListener([this, adLocked, layout]
                                              { OnClickedPetLocked(adLocked, layout.AdLockIndex, layout.SiteIndex); });
        SetShown(slot.mTransAdd, false);
        SetShown(slot.mImgPet, false);
        Game::SpriteLoadHelper::LoadSprite(*slot.mImgBg, EmptySlotFramePath, false);
    }
}

void UIPet::RefreshPetsView()
{
    const PetData* record = Record();
    const Game::DataMgrPet* pets = Pets();
    if (record == nullptr)
    {
        return;
    }
    for (size_t k = 0; k < Comps.mPropCompsPetList.size(); ++k)
    {
        PropComps& cell = Comps.mPropCompsPetList[k];
        // Cells beyond the number of valid pets are hidden; pets beyond the number of cells are
        // not listed.
        SetShown(cell.mGameObject, k < validPets.size());
        if (k >= validPets.size())
        {
            continue;
        }
        const CfgPet& pet = *validPets[k];
        const int id = pet.Id;
        const bool owned = pets->CheckPetIsOwned(id);
        const bool inUse = pets->CheckPetIsUsing(id);
        PropEquipCompsExt::InitData(cell, owned, inUse, pet.Rarity, pets->GetPetLevel(id), pets->GetPetNum(id));
        PropEquipCompsExt::InitIcon(cell, pet.IconPath);
        // The two flags are independent. An unowned pet with no front pet and an unmet rule sets
        // both: it still needs unlocking, and nothing in front holds it back. An owned pet sets
        // neither.
        const bool needUnlock = !owned && !Unlocked(pet.LockCfg);
        const bool canUnlock = !owned && FrontOpen(pet.LockCfg);
        PropEquipCompsExt::SetUnLockTips(cell, needUnlock, canUnlock, pet.LockCfg.LockType);
        const CfgPet* row = &pet;
        cell.mBtnEquip->OnClick().RemoveAllListeners();
        cell.mBtnEquip->OnClick().AddListener([row] { UniWindowHelper::OpenWindowAsync<UIPetInfo>({row, false}); });
        cell.mOBtnDown->OnClick().RemoveAllListeners();
        // The boolean is the direction: true takes the pet off, false puts it on.
        cell.mOBtnDown->OnClick().AddListener([this, id] { OnSwitchPet(true, id); });
        cell.mOBtnUp->OnClick().RemoveAllListeners();
        cell.mOBtnUp->OnClick().AddListener([this, id] { OnSwitchPet(false, id); });
        PropEquipCompsExt::SetUsingTgl(cell, inUse);
    }
}

void UIPet::RefreshEffect()
{
    const Game::DataMgrPet* pets = Pets();
    if (pets == nullptr)
    {
        return;
    }
    Comps.mTmpEffectTips->SetText(Format::Composite(
        L10nHelper::GetLanguage(EffectTextId), Game::BigIntegerFormatter::AAFormatPercent(pets->PetAtkStats) + "%"));
    // The grey cover follows the same test that OnBtnUpgradeAllClicked uses to ignore a tap, so
    // look and behaviour agree.
    SetShown(Comps.mTransBtnUpgradeGray, !pets->HasPetCanUpgrade());
}

// Best means the highest id among the owned pets, not the highest level or rarity. Since the
// search starts from 0, null is returned when no listed pet is owned.
PropComps* UIPet::GetBestPetPropComps()
{
    const Game::DataMgrPet* pets = Pets();
    PropComps* best = nullptr;
    int bestId = 0;
    for (size_t k = 0; k < Comps.mPropCompsPetList.size(); ++k)
    {
        PropComps& cell = Comps.mPropCompsPetList[k];
        // Sets the cells' visibility as RefreshPetsView does, so the returned cell is switched on
        // even if the list has not been drawn yet.
        SetShown(cell.mGameObject, k < validPets.size());
        if (k < validPets.size() && pets != nullptr && pets->CheckPetIsOwned(validPets[k]->Id) &&
            validPets[k]->Id > bestId)
        {
            bestId = validPets[k]->Id;
            best = &cell;
        }
    }
    return best;
}

void UIPet::OnSwitchPet(bool isDown, int petId)
{
    Game::DataMgrPet* pets = Pets();
    const PetData* record = Record();
    if (pets == nullptr || record == nullptr)
    {
        return;
    }
    // A copy, so the search works on a fixed list and not on the live one that ChangeUsingPet acts
    // on.
    const std::vector<int> slots = record->UsingPetIds;
    if (isDown)
    {
        auto it = std::find(slots.begin(), slots.end(), petId);
        if (it != slots.end())
        {
            // Pet id 0 empties the slot. A pet found in no slot is left alone without a message.
            pets->ChangeUsingPet(static_cast<int>(it - slots.begin()), 0);
        }
        return;
    }
    // Stage sites plus ad-opened sites, the same range LayoutOf reports as open. With 2 and 1,
    // slots 0 to 2 are tried and the first one holding 0 takes the pet. Empty entries in locked
    // slots are never reached.
    const int open = record->UnlockedPetSiteCount + pets->GetPetSiteAdLockInfo().Unlocked;
    for (int i = 0; i < open && size_t(i) < slots.size(); ++i)
    {
        if (slots[size_t(i)] == 0)
        {
            pets->ChangeUsingPet(i, petId);
            return;
        }
    }
    // No open slot is empty, so the player has to choose which pet to replace.
    ShowReadyUpUI(petId);
}

void UIPet::ShowReadyUpUI(int petId)
{
    const CfgPet* pet = PetRow(petId);
    const Game::DataMgrPet* pets = Pets();
    const PetData* record = Record();
    if (pet == nullptr || record == nullptr)
    {
        Log::Error(Format::Composite("UIPet: no pet {0} to ready up", petId));
        return;
    }
    SetShown(Comps.mOBtnCancelUp, true);
    PropComps& cell = Comps.mPropCompsReadyPet;
    PropEquipCompsExt::InitData(cell, true, false, pet->Rarity, pets->GetPetLevel(petId), pets->GetPetNum(petId));
    PropEquipCompsExt::InitIcon(cell, pet->IconPath);
    PropEquipCompsExt::SwitchUpgradeArrow(cell, false);
    // Marks the ready-up state. It lasts until SelectSlot uses the pet or CancelReadyUp drops it.
    readyUpPet = pet;
    for (size_t i = 0; i < Comps.mUsingPetCompsPosList.size(); ++i)
    {
        // Only occupied slots can be picked, as this state exists to replace a pet. The tap
        // handlers were already attached by RefreshUsingPets.
        const bool occupied = i < record->UsingPetIds.size() && record->UsingPetIds[i] != 0;
        SetShown(Comps.mUsingPetCompsPosList[i].mTransLightCircle, occupied);
        SetShown(Comps.mUsingPetCompsPosList[i].mOBtnSelect, occupied);
    }
}

void UIPet::SelectSlot(int index)
{
    HideSlotSelects();
    SetShown(Comps.mOBtnCancelUp, false);
    // With no pet waiting, the tap only closes the overlay and redraws.
    if (readyUpPet != nullptr)
    {
        if (Game::DataMgrPet* pets = Pets())
        {
            pets->ChangeUsingPet(index, readyUpPet->Id);
        }
    }
    // Redraws at once and does not wait for the deferred routine, so the slot shows its new pet in
    // the same frame.
    Refresh();
    readyUpPet = nullptr;
}

// Gives up the waiting pet and hides the overlay and the slot highlights. The slots keep their
// pets.
void UIPet::CancelReadyUp()
{
    SetShown(Comps.mOBtnCancelUp, false);
    readyUpPet = nullptr;
    HideSlotSelects();
}

void UIPet::HideSlotSelects()
{
    for (UsingPetComps& slot : Comps.mUsingPetCompsPosList)
    {
        SetShown(slot.mTransLightCircle, false);
        SetShown(slot.mOBtnSelect, false);
    }
}

// Turns a tap on a locked slot into a hint or an ad offer. The index that does not fit the kind of
// lock arrives as -1, and each branch checks the range of its own before reading the tables.
void UIPet::OnClickedPetLocked(bool isAdLocked, int adLockIndex, int siteIndex)
{
    Game::DataMgrPet* pets = Pets();
    const PetData* record = Record();
    const Cfg::Global::CfgCommon* common = Common();
    if (pets == nullptr || record == nullptr || common == nullptr)
    {
        return;
    }
    if (!isAdLocked)
    {
        // A slot beyond the stages that open slots stays locked; there is no stage to name.
        if (siteIndex < 0 || size_t(siteIndex) >= common->PetSiteUnlockStageIds.size())
        {
            Log::Warning(Format::Composite("UIPet: pet site {0} has no unlock stage; it stays locked", siteIndex));
            return;
        }
        pets->SendPetUnlockTips(siteIndex);
        return;
    }
    if (adLockIndex < 0 || size_t(adLockIndex) >= common->PetSiteAdLockCfgs.size())
    {
        Log::Warning(Format::Composite("UIPet: no ad pet site {0}", adLockIndex));
        return;
    }
    const Cfg::LockCfg& rule = common->PetSiteAdLockCfgs[size_t(adLockIndex)];
    // The same FrontId shift as for the badge in RefreshUsingPets: while the front stage site is
    // closed, the player gets that site's unlock hint and no ad.
    const int front = rule.FrontId - 1;
    if (front >= record->UnlockedPetSiteCount)
    {
        pets->SendPetUnlockTips(front);
        return;
    }
    if (adLockIndex < pets->GetPetSiteAdLockInfo().Unlocked)
    {
        Game::ShowCommonTipsEvent::SendEventMessage(FrontSlotsFirstTextId);
        return;
    }
    Game::DataMgrAd* ads = Ads();
    if (rule.LockParams.empty() || ads == nullptr)
    {
        Log::Error(Format::Composite("UIPet: ad pet site {0} names no ad", adLockIndex));
        return;
    }
    // Kept as a copy because the reward arrives later through OnAdReward, which has no other way
    // to know which slot was asked for.
    adLockCfg = rule;
    const Cfg::Output::CfgAdConfig* ad = nullptr;
    int dayCnt = 0, totalCnt = 0, nextTime = 0;
    // The call fills four outputs, but only the ad row is used here. It is tested separately,
    // since success alone does not prove it was set.
    if (!ads->GetAd(rule.LockParams[0], ad, dayCnt, totalCnt, nextTime) || ad == nullptr)
    {
        Log::Error(Format::Composite("UIPet: no ad configuration {0}", rule.LockParams[0]));
        return;
    }
    // The cast fixes the stored type as the interface pointer, so the tip does not receive a UIPet
    // pointer.
    UniWindowHelper::OpenWindowAsync<UICommAdTip>({static_cast<IAdAction*>(this), ad});
}

void UIPet::OnAdReward(Cfg::AdType)
{
    Game::DataMgrAd* ads = Ads();
    if (ads == nullptr || adLockCfg.LockParams.empty())
    {
        Log::Error("UIPet: an ad paid out with no ad pet site asked for");
        return;
    }
    // Counted before the event goes out, so whoever handles the event reads the new count. This
    // page's own handler answers it with a deferred slot redraw.
    ads->AddAdCount(adLockCfg.LockParams[0], false);
    Game::PetSiteCountUpdateEvent::SendEventMessage();
}

void UIPet::OnBtnUpgradeAllClicked()
{
    Game::DataMgrPet* pets = Pets();
    const PetData* record = Record();
    if (pets == nullptr || record == nullptr || !pets->HasPetCanUpgrade())
    {
        return;
    }
    Game::SounndPlayEvent::SendEventMessage(Cfg::SoundType::CommonEnhanceAll, UpgradeSoundPriority, false, nullptr);
    UIPropUpGradle::LevelMap levels;
    // Takes a snapshot of the levels before the upgrade. The second number is a placeholder,
    // filled in afterwards for pets that rose.
    for (const auto& [id, level] : record->PetsLevel)
    {
        levels[id] = {level, 0};
    }
    pets->UpgradeAllPetLevelToMax();
    // Sent after the upgrade, so its handlers work with the raised levels.
    Game::PetStatsUpdateEvent::SendEventMessage();
    // Reads the same live record again and compares it with the snapshot. A pet going from 3 to 6
    // becomes {3, 6}, one staying at 4 is erased, and one not in the snapshot counts from 0. The
    // result window thus gets the pets whose level rose.
    for (const auto& [id, level] : record->PetsLevel)
    {
        auto it = levels.find(id);
        const int old = it != levels.end() ? it->second.first : 0;
        if (level > old)
        {
            levels[id] = {old, level};
        }
        else if (it != levels.end())
        {
            levels.erase(it);
        }
    }
    UniWindowHelper::OpenWindowAsync<UIPropUpGradle>({Cfg::PropsType::Pet, std::move(levels)});
}

// Null for any kind other than Pet, when no listed pet is owned, or when the cell has no button,
// so the caller has to expect null.
GameObject* UIPet::GetGuideBestItemButton(Game::GuideBestItem kind)
{
    PropComps* cell = kind == Game::GuideBestItem::Pet ? GetBestPetPropComps() : nullptr;
    return cell != nullptr && cell->mBtnEquip != nullptr ? &cell->mBtnEquip->GetGameObject() : nullptr;
}

}  // namespace Ostrand::UI
