/*
 * Fills a page of equipped slots and a skill grid from the account's skill record, and turns
 * clicks on them into calls on DataMgrSkill. The code does not redraw after such a call: the
 * listeners added in OnCreate do it when the matching event arrives. Slot buttons send
 * UISkillInfoEquipEvent, which HandleSkillMessage decodes, while grid buttons call OnSwitchSkill
 * directly. When no open slot is empty, readyUpSkill holds the skill to equip until a slot is
 * picked, the cancel button is pressed or the page closes.
 */
#include "ui/growth/UISkills.h"

#include <algorithm>
#include <any>
#include <string>

#include "config/output/CfgAdConfig.h"
#include "core/assets/SpriteLoadHelper.h"
#include "core/data/DataMgrCore.h"
#include "core/events/StatsEvents.h"
#include "core/events/UIControlEvents.h"
#include "core/l10n/L10nHelper.h"
#include "core/record/AccountData.h"
#include "core/reddot/RedDotMgr.h"
#include "core/unlock/SystemUnLockMgr.h"
#include "core/util/BigIntegerFormatter.h"
#include "platform/Format.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "progression/DataMgrAd.h"
#include "progression/DataMgrSkill.h"
#include "ui/growth/UISkillInfo.h"
#include "ui/hero/UISlime.h"
#include "ui/hero/UISlimeTab.h"
#include "ui/shell/PropEquipCompsExt.h"
#include "ui/shell/UICommAdTip.h"
#include "ui/shell/UniWindowHelper.h"

namespace Ostrand::UI
{

using namespace Platform;
using Cfg::Battle::CfgSkill;
using Game::L10nHelper;

namespace
{

constexpr int LevelTextId = 10001;
constexpr int OwnedEffectTextId = 420008;
constexpr int SoundPriority = 256;
constexpr int ShopTab = 0;
constexpr int SummonPage = 10;

// Null until the core manager exists and has its account data, so one null check by the caller
// covers both cases.
Game::DataMgrSkill* Skills()
{
    Game::DataMgrCore* core = Game::DataMgrCore::Instance();
    return core != nullptr && core->Data() != nullptr ? dynamic_cast<Game::DataMgrSkill*>(core) : nullptr;
}

// Points into the live account data instead of copying it, so callers fetch it anew in each method
// and see the current slots and counts.
Game::SkillData* Record()
{
    Game::DataMgrCore* core = Game::DataMgrCore::Instance();
    Game::AccountData* data = core != nullptr ? core->Data() : nullptr;
    return data != nullptr && data->SkillData ? &*data->SkillData : nullptr;
}

const CfgSkill* SkillRow(int id)
{
    auto* table = Cfg::Battle::TbSkill::Instance();
    return table != nullptr ? table->GetOrDefault(id) : nullptr;
}

// The valid skills, in table order.
std::vector<const CfgSkill*> ValidSkills()
{
    // Position k in this list is also the grid cell k. RefreshSkillsList and GetBestSkillPropComps
    // both rely on that, so they must keep using the same filter and order.
    std::vector<const CfgSkill*> list;
    if (auto* table = Cfg::Battle::TbSkill::Instance())
    {
        for (const CfgSkill* row : table->DataList())
        {
            if (row->Valid)
            {
                list.push_back(row);
            }
        }
    }
    return list;
}

bool Unlocked(const Cfg::LockCfg& lock)
{
    const Game::SystemUnLockMgr* unlocks = Game::SystemUnLockMgr::Instance();
    return unlocks != nullptr && unlocks->CheckItemIsUnlocked(lock);
}

// Accepts null for a part the layout lacks, and skips SetActive when the node already has the
// wanted state.
void SetShown(Component* node, bool shown)
{
    if (node != nullptr && node->GetGameObject().ActiveSelf() != shown)
    {
        node->GetGameObject().SetActive(shown);
    }
}

// 0 stands for an empty slot, and an index outside the record's list reads as empty too.
int SlotSkill(const Game::SkillData& record, int index)
{
    return index >= 0 && static_cast<size_t>(index) < record.UsingSkillIds.size()
               ? record.UsingSkillIds[static_cast<size_t>(index)]
               : 0;
}

}  // namespace

// Redraws one slot as locked, empty or filled. Indices run through the unlocked normal sites, then
// the ad sites already opened, then the ad sites still locked, then the remaining normal sites.
// With 2 normal sites unlocked, 1 ad site opened and 1 locked, slots 0 to 2 are open, slot 3 waits
// for an ad and slot 4 is a locked normal site.
void UsingSkillComps::Init(int index)
{
    SetShown(mOBtnSelect, false);
    const Game::DataMgrSkill* skills = Skills();
    const Game::SkillData* record = Record();
    if (skills == nullptr || record == nullptr)
    {
        return;
    }
    const int skillId = SlotSkill(*record, index);
    const int u = record->UnlockedSkillSiteCount;
    const Game::ShardLevels::AdSites ad = skills->GetSkillSiteAdUnlockedInfo();
    // Init runs again on each refresh, so old listeners go first; otherwise one click would fire
    // several times, some with outdated captures. Clearing before the branches also leaves an
    // empty slot with no leftover action.
    mOBtnLock->OnClick().RemoveAllListeners();
    mBtnRarity->OnClick().RemoveAllListeners();
    mOBtnDown->OnClick().RemoveAllListeners();
    mOBtnSelect->OnClick().RemoveAllListeners();

    if (index >= u + ad.Unlocked)
    {
        SetShown(mTransBg, true);
        SetShown(mOBtnLock, true);
        for (Component* part : std::initializer_list<Component*>{mTransAdd, mImgRarity, mImgIcon, mTmpLevel, mOBtnUp,
                                                                 mOBtnDown})
        {
            SetShown(part, false);
        }
        const bool adLocked = index - u - ad.Unlocked < ad.Locked;
        SetShown(mTransAdLock, adLocked);
        // Exactly one of the two indices is set and the other is -1. adIndex counts ad sites from
        // the first one, opened ones included; normalIndex takes the ad sites out again. With 2
        // normal sites unlocked and ad.Total 2, slot 3 gives adIndex 1 and slot 4 gives
        // normalIndex 2.
        const int adIndex = adLocked ? index - u : -1;
        const int normalIndex = adLocked ? -1 : index - ad.Total;
        bool frontOpen = false;
        if (adLocked)
        {
            const Cfg::LockCfg lock = skills->GetSkillSiteAdLockCfg(adIndex);
            // FrontId is a normal site number counted from 1. FrontId 2 passes with 2 sites
            // unlocked (1 < 2), FrontId 3 does not (2 < 2).
            frontOpen = lock.FrontId - 1 < u;
        }
        SetShown(mRedPointCompsRedPoint.mGameObject != nullptr ? &mRedPointCompsRedPoint.mGameObject->GetTransform()
                                                               : nullptr,
                 frontOpen);
        SetShown(mLockTipsCompsAdTips.mGameObject != nullptr ? &mLockTipsCompsAdTips.mGameObject->GetTransform() : nullptr,
                 frontOpen);
        // Holds just for the first ad site still locked, since adIndex is never below ad.Unlocked
        // here. With 1 opened, adIndex 1 passes (0 < 1) and adIndex 2 fails (1 < 1).
        SetShown(mLockTipsCompsAdTips.mTransAdbg, adLocked && adIndex - 1 < ad.Unlocked);
        // The listener keeps the address of this cell, so the vector that holds the slots must not
        // reallocate while the page is in use.
        mOBtnLock->OnClick().AddListener([this, adLocked, adIndex, normalIndex]
                                         { OnClickedSkillLocked(adLocked, adIndex, normalIndex); });
        return;
    }

    const CfgSkill* row = skillId != 0 ? SkillRow(skillId) : nullptr;
    if (skillId != 0 && row == nullptr)
    {
        Log::Error(Format::Composite("UISkills: slot {0} holds skill {1}, which TbSkill lacks; it shows empty", index,
                                     skillId));
    }
    if (row == nullptr)
    {
        SetShown(mTransBg, true);
        SetShown(mTransAdd, true);
        for (Component* part : std::initializer_list<Component*>{mImgRarity, mImgIcon, mTmpLevel, mOBtnUp, mOBtnDown,
                                                                 mOBtnLock})
        {
            SetShown(part, false);
        }
        return;
    }
    for (Component* part : std::initializer_list<Component*>{mTransBg, mTransAdd, mOBtnUp, mOBtnLock})
    {
        SetShown(part, false);
    }
    for (Component* part : std::initializer_list<Component*>{mImgRarity, mImgIcon, mTmpLevel, mOBtnDown})
    {
        SetShown(part, true);
    }
    Game::SpriteLoadHelper::LoadRarityBg(*mImgRarity, row->Rarity);
    Game::SpriteLoadHelper::LoadSprite(*mImgIcon, row->IconPath, false);
    mTmpLevel->SetText(
        Format::Composite("{0}{1}", {L10nHelper::GetLanguage(LevelTextId), skills->GetSkillLevel(row->Id)}));
    mBtnRarity->OnClick().AddListener([row] { UniWindowHelper::OpenWindowAsync<UISkillInfo>({row, false}); });
    const int id = row->Id;
    // The event carries either a skill or a slot, with -1 in the unused field: (id, -1) asks to
    // switch that skill, (-1, index) says that this slot was picked for the waiting skill.
    mOBtnDown->OnClick().AddListener([id] { Game::UISkillInfoEquipEvent::SendEventMessage(id, -1); });
    mOBtnSelect->OnClick().AddListener([index] { Game::UISkillInfoEquipEvent::SendEventMessage(-1, index); });
}

// Handles a click on a locked slot: a normal site shows its unlock tip, an ad site whose front
// site is still locked shows the tip of that front site, and otherwise the ad prompt opens. The
// unlocked count is read at click time, not taken from the last Init.
void UsingSkillComps::OnClickedSkillLocked(bool isAdlocked, int adLockIndex, int normalIndex)
{
    const Game::DataMgrSkill* skills = Skills();
    const Game::SkillData* record = Record();
    if (skills == nullptr || record == nullptr)
    {
        return;
    }
    if (!isAdlocked)
    {
        skills->SendSkillUnlockTips(normalIndex);
        return;
    }
    const Cfg::LockCfg lock = skills->GetSkillSiteAdLockCfg(adLockIndex);
    const int front = lock.FrontId - 1;
    // The opposite of the frontOpen test in Init, so the ad prompt opens under the same condition
    // that shows the red point.
    if (front >= record->UnlockedSkillSiteCount)
    {
        skills->SendSkillUnlockTips(front);
        return;
    }
    if (lock.LockParams.empty())
    {
        Log::Error(Format::Composite("UISkills: skill site ad lock {0} names no ad", adLockIndex));
        return;
    }
    Game::DataMgrCore* core = Game::DataMgrCore::Instance();
    auto* ads = core != nullptr ? dynamic_cast<Game::DataMgrAd*>(core) : nullptr;
    const Cfg::Output::CfgAdConfig* cfg = nullptr;
    int dayCnt = 0, totalCnt = 0, nextTime = 0;
    if (ads == nullptr || !ads->GetAd(lock.LockParams[0], cfg, dayCnt, totalCnt, nextTime) || cfg == nullptr)
    {
        Log::Error(Format::Composite("UISkills: no ad configuration {0}", lock.LockParams[0]));
        return;
    }
    // Saved before the prompt opens because OnAdReward receives just an ad type and must find the
    // ad id here.
    adLockCfg = lock;
    hasAdLock = true;
    // Passes the slot itself as the IAdAction, so the reward comes back to the cell that holds
    // adLockCfg and not to the page.
    UniWindowHelper::OpenWindowAsync<UICommAdTip>({static_cast<IAdAction*>(this), cfg});
}

// Books the watched ad under the id stored by OnClickedSkillLocked, then announces the site
// change. The page answers that event with RefreshUsingSkills, which runs Init on the slots and so
// works out their locks again.
void UsingSkillComps::OnAdReward(Cfg::AdType)
{
    if (!hasAdLock || adLockCfg.LockParams.empty())
    {
        Log::Error("UISkills: a skill site ad was watched with no site offered");
        return;
    }
    Game::DataMgrCore* core = Game::DataMgrCore::Instance();
    if (auto* ads = core != nullptr ? dynamic_cast<Game::DataMgrAd*>(core) : nullptr)
    {
        ads->AddAdCount(adLockCfg.LockParams[0], false);
    }
    Game::SkillSiteCountUpdateEvent::SendEventMessage();
}

void UISkills::OnCreate()
{
    UISkillsComps& c = Comps;
    if (Game::RedDotMgr* redDots = Game::RedDotMgr::Instance())
    {
        redDots->AddRedDotNodeView(Game::RedDotMgr::SlimeSkillUpgradeAll, c.mRedPointCompsItemRedPoint.mGameObject);
        redAdded = true;
    }
    // A site change affects the slots alone, so the grid is not rebuilt for it. The group stays
    // registered until OnDestroy, so a closed page that still exists keeps receiving these events.
    listenerGroup.Add<Game::SkillSiteCountUpdateEvent>([this](Game::SkillSiteCountUpdateEvent&) { RefreshUsingSkills(); });
    listenerGroup.Add<Game::SkillUpgradeEvent>([this](Game::SkillUpgradeEvent&) { RefreshUISkills(); });
    listenerGroup.Add<Game::UsingSkillChangeEvent>([this](Game::UsingSkillChangeEvent&) { RefreshUISkills(); });
    listenerGroup.Add<Game::UISkillInfoEquipEvent>([this](Game::UISkillInfoEquipEvent& m) { HandleSkillMessage(m); });
    listenerGroup.Add<Game::SkillUnlockEvent>([this](Game::SkillUnlockEvent&) { RefreshUISkills(); });
    c.mOBtnCancelUp->OnClick().AddListener([this] { OnOBtnCancelUpClicked(); });
    c.mBtnSummon->OnClick().AddListener([this] { OnBtnSummonClicked(); });
    c.mBtnUpgradeAll->OnClick().AddListener([this] { OnBtnUpgradeAllClicked(); });
    SetShown(c.mOBtnCancelUp, false);
}

void UISkills::OnOpen()
{
    // The opening animation plays only when the opener passes true; missing user data counts as
    // false.
    if (UserDatas().Get<bool>(0, false))
    {
        Comps.mDAnimPanel->Restart();
    }
    RefreshUISkills();
}

void UISkills::OnClose()
{
    // Leaves ready-up mode, so the next opening does not start with a skill still waiting and the
    // cancel button showing.
    if (readyUpSkill != nullptr)
    {
        OnOBtnCancelUpClicked();
    }
}

void UISkills::OnDestroy()
{
    listenerGroup.RemoveAll();
    // redAdded limits the removal to a view that OnCreate really registered, as the red dot
    // manager may have been absent then.
    if (Game::RedDotMgr* redDots = Game::RedDotMgr::Instance(); redDots != nullptr && redAdded)
    {
        redDots->RemoveRedDotView(Game::RedDotMgr::SlimeSkillUpgradeAll);
        redAdded = false;
    }
}

void UISkills::RefreshUISkills()
{
    RefreshUsingSkills();
    RefreshSkillsList();
    RefreshTipsAndButtons();
}

void UISkills::RefreshUsingSkills()
{
    const Game::SkillData* record = Record();
    if (record == nullptr)
    {
        return;
    }
    std::vector<UsingSkillComps>& slots = Comps.mUsingSkillCompsSkillList;
    // The record's list and the layout may differ in length; the shorter one sets the limit, and
    // cells beyond it are left untouched.
    const size_t count = std::min(record->UsingSkillIds.size(), slots.size());
    for (size_t i = 0; i < count; ++i)
    {
        slots[i].Init(static_cast<int>(i));
    }
}

void UISkills::RefreshSkillsList()
{
    const Game::DataMgrSkill* skills = Skills();
    if (skills == nullptr)
    {
        return;
    }
    const std::vector<const CfgSkill*> valid = ValidSkills();
    std::vector<PropComps>& cells = Comps.mPropCompsskillList;
    for (size_t k = 0; k < cells.size(); ++k)
    {
        PropComps& cell = cells[k];
        // Spare cells are hidden: with 18 valid skills and 21 cells, cells 18 to 20 go. In the
        // reverse case the skills beyond the last cell are not shown.
        if (k >= valid.size())
        {
            cell.mGameObject->SetActive(false);
            continue;
        }
        cell.mGameObject->SetActive(true);
        const CfgSkill& skill = *valid[k];
        const int id = skill.Id;
        const bool owned = skills->CheckSkillIsOwned(id);
        const bool inUse = skills->CheckSkillIsUsing(id);
        PropEquipCompsExt::InitData(cell, owned, inUse, skill.Rarity, skills->GetSkillLevel(id), skills->GetSkillNum(id));
        PropEquipCompsExt::InitIcon(cell, skill.IconPath);
        // Worked out for unowned skills only. needUnlock means the skill's own lock is not yet
        // passed; canUnlock means it has no front skill, or the front skill's lock is passed.
        // FrontId is a skill id here, unlike the site number in the slot locks, and one without a
        // table row gives canUnlock false.
        bool needUnlock = false;
        bool canUnlock = false;
        if (!owned)
        {
            needUnlock = !Unlocked(skill.LockCfg);
            const CfgSkill* front = skill.LockCfg.FrontId != 0 ? SkillRow(skill.LockCfg.FrontId) : nullptr;
            canUnlock = skill.LockCfg.FrontId == 0 || (front != nullptr && Unlocked(front->LockCfg));
        }
        PropEquipCompsExt::SetUnLockTips(cell, needUnlock, canUnlock, skill.LockCfg.LockType);
        cell.mBtnEquip->OnClick().RemoveAllListeners();
        cell.mOBtnDown->OnClick().RemoveAllListeners();
        cell.mOBtnUp->OnClick().RemoveAllListeners();
        // Points at the table row, not at an element of the local list, so the listener can keep
        // it after this method returns.
        const CfgSkill* row = &skill;
        cell.mBtnEquip->OnClick().AddListener([this, row] { OnClickSkill(*row); });
        // The flag is fixed per button instead of taken from inUse: down takes the skill off, up
        // puts it on.
        cell.mOBtnDown->OnClick().AddListener([this, id] { OnSwitchSkill(true, id); });
        cell.mOBtnUp->OnClick().AddListener([this, id] { OnSwitchSkill(false, id); });
        PropEquipCompsExt::SetUsingTgl(cell, inUse);
    }
}

void UISkills::RefreshTipsAndButtons()
{
    const Game::DataMgrSkill* skills = Skills();
    // Without a manager the total is a default BigInteger, so the label still gets its text.
    const BigInteger total = skills != nullptr ? skills->SkillAtkStatsEnhance : BigInteger();
    Comps.mTmpOwnedEffect->SetText(Format::Composite(L10nHelper::GetLanguage(OwnedEffectTextId),
                                                     {Game::BigIntegerFormatter::AAFormatPercent(total) + "%"}));
}

// Walks cells and valid skills side by side under the same bounds as the grid. With skills 3, 7
// and 5 owned it returns the cell of 7. The pointer leads into the cell vector, so it should not
// be kept beyond the layout's life.
PropComps* UISkills::GetBestSkillPropComps()
{
    const Game::DataMgrSkill* skills = Skills();
    if (skills == nullptr)
    {
        return nullptr;
    }
    const std::vector<const CfgSkill*> valid = ValidSkills();
    std::vector<PropComps>& cells = Comps.mPropCompsskillList;
    PropComps* best = nullptr;
    int bestId = 0;
    for (size_t k = 0; k < cells.size() && k < valid.size(); ++k)
    {
        const int id = valid[k]->Id;
        if (skills->CheckSkillIsOwned(id) && (bestId == 0 || id > bestId))
        {
            bestId = id;
            best = &cells[k];
        }
    }
    return best;
}

// Tells the two message forms apart by which field is -1. A message with both fields set, or
// neither, is ignored.
void UISkills::HandleSkillMessage(const Game::UISkillInfoEquipEvent& message)
{
    Game::DataMgrSkill* skills = Skills();
    if (skills == nullptr)
    {
        return;
    }
    if (message.SkillId == -1 && message.Index != -1)
    {
        // A slot pick means nothing unless a skill is waiting.
        if (readyUpSkill == nullptr)
        {
            return;
        }
        SetShown(Comps.mOBtnCancelUp, false);
        // The id is copied and the waiting skill cleared before SetUsingSkill, so a handler that
        // runs during that call already finds ready-up mode ended.
        const int id = readyUpSkill->Id;
        readyUpSkill = nullptr;
        skills->SetUsingSkill(message.Index, id);
        // A slot that kept its skill (a refused index) still leaves the pick mode.
        SwitchUsingSkillSelect(false);
    }
    else if (message.SkillId != -1 && message.Index == -1)
    {
        // The skill's present state picks the direction, so the same message equips an unused
        // skill and removes one in use.
        OnSwitchSkill(skills->CheckSkillIsUsing(message.SkillId), message.SkillId);
    }
}

void UISkills::OnClickSkill(const CfgSkill& skill)
{
    UniWindowHelper::OpenWindowAsync<UISkillInfo>({&skill, false});
}

// Removing writes 0 into the slot that holds the skill. Equipping takes the first empty open slot,
// and if there is none, ready-up mode asks which skill to replace.
void UISkills::OnSwitchSkill(bool inUse, int skillId)
{
    Game::DataMgrSkill* skills = Skills();
    const Game::SkillData* record = Record();
    if (skills == nullptr || record == nullptr)
    {
        return;
    }
    const std::vector<int>& slots = record->UsingSkillIds;
    if (inUse)
    {
        auto it = std::find(slots.begin(), slots.end(), skillId);
        if (it != slots.end())
        {
            skills->SetUsingSkill(static_cast<int>(it - slots.begin()), 0);
        }
        return;
    }
    // Locked slots can read 0 as well, so the search must stop at the open count. With 2 normal
    // and 1 ad site open and slots {5, 0, 8, 0}, the skill goes into slot 1; with {5, 4, 8, 0}
    // slot 3 is not considered and ready-up mode starts.
    const int open = record->UnlockedSkillSiteCount + skills->GetSkillSiteAdUnlockedInfo().Unlocked;
    for (int i = 0; i < open && static_cast<size_t>(i) < slots.size(); ++i)
    {
        if (slots[static_cast<size_t>(i)] == 0)
        {
            skills->SetUsingSkill(i, skillId);
            return;
        }
    }
    ShowReadyUpUI(skillId);
}

// Fills the preview cell and enters ready-up mode. An id without a table row returns before
// anything is shown, so the mode cannot start without a skill.
void UISkills::ShowReadyUpUI(int skillId)
{
    const Game::DataMgrSkill* skills = Skills();
    const CfgSkill* row = SkillRow(skillId);
    if (skills == nullptr || row == nullptr)
    {
        return;
    }
    SetShown(Comps.mOBtnCancelUp, true);
    PropComps& ready = Comps.mPropCompsReadySkill;
    PropEquipCompsExt::InitData(ready, skills->CheckSkillIsOwned(skillId), false, row->Rarity,
                                skills->GetSkillLevel(skillId), skills->GetSkillNum(skillId));
    PropEquipCompsExt::InitIcon(ready, row->IconPath);
    PropEquipCompsExt::SwitchUpgradeArrow(ready, false);
    readyUpSkill = row;
    SwitchUsingSkillSelect(true);
}

// Swaps the down button of filled slots for the select button, or back. Empty slots are skipped:
// they have neither button, and Init gives them no select listener.
void UISkills::SwitchUsingSkillSelect(bool show)
{
    const Game::SkillData* record = Record();
    if (record == nullptr)
    {
        return;
    }
    std::vector<UsingSkillComps>& slots = Comps.mUsingSkillCompsSkillList;
    for (size_t i = 0; i < slots.size() && i < record->UsingSkillIds.size(); ++i)
    {
        if (record->UsingSkillIds[i] != 0)
        {
            SetShown(slots[i].mOBtnSelect, show);
            SetShown(slots[i].mOBtnDown, !show);
        }
    }
}

void UISkills::OnOBtnCancelUpClicked()
{
    readyUpSkill = nullptr;
    SetShown(Comps.mOBtnCancelUp, false);
    SwitchUsingSkillSelect(false);
}

// Called twice around an upgrade: the first pass stores {old level, 0}, the second completes the
// pair or drops the entry. A skill going from 3 to 6 ends as {3, 6}; one that stays at 5 is
// erased.
void UISkills::SetUpgradeInfos(UIPropUpGradle::LevelMap& map, bool setOld)
{
    const Game::SkillData* record = Record();
    const Game::DataMgrSkill* skills = Skills();
    if (record == nullptr || skills == nullptr)
    {
        return;
    }
    for (const auto& [id, level] : record->SkillsLevel)
    {
        // Keeps an entry from the first pass and adds {0, 0} for a skill new to the map, which
        // then counts as raised from level 0.
        auto [it, added] = map.try_emplace(id, 0, 0);
        const int current = skills->GetSkillLevel(id);
        if (setOld)
        {
            it->second = {current, 0};
        }
        else if (it->second.first < current)
        {
            it->second = {it->second.first, current};
        }
        else
        {
            // Erasing is possible inside the loop because it iterates over the record's levels,
            // not over this map.
            map.erase(it);
        }
    }
}

// The old levels must be taken before UpgradeAllSkillLevelToMax and compared after it, or no
// difference would be left to show. With nothing to upgrade it returns before the sound and the
// result window.
void UISkills::OnBtnUpgradeAllClicked()
{
    Game::DataMgrSkill* skills = Skills();
    if (skills == nullptr || !skills->HasSkillCanUpgrade())
    {
        return;
    }
    Game::SounndPlayEvent::SendEventMessage(Cfg::SoundType::CommonEnhanceAll, SoundPriority, false,
                                            std::function<void(bool)>{});
    UIPropUpGradle::LevelMap map;
    SetUpgradeInfos(map, true);
    skills->UpgradeAllSkillLevelToMax();
    Game::SkillStatsEnhanceUpdateEvent::SendEventMessage();
    SetUpgradeInfos(map, false);
    UniWindowHelper::OpenWindowAsync<UIPropUpGradle>({Cfg::PropsType::Skill, map});
}

void UISkills::OnBtnSummonClicked()
{
    UniWindowHelper::CloseWindow<UISlime>();
    UniWindowHelper::CloseWindow<UISlimeTab>();
    Game::OpenMainTabUIEvent::SendEventMessage(ShopTab, SummonPage, std::any{});
}

// Null for a kind other than Skill, when no valid skill is owned, or when the cell has no equip
// button.
GameObject* UISkills::GetGuideBestItemButton(Game::GuideBestItem kind)
{
    PropComps* cell = kind == Game::GuideBestItem::Skill ? GetBestSkillPropComps() : nullptr;
    return cell != nullptr && cell->mBtnEquip != nullptr ? &cell->mBtnEquip->GetGameObject() : nullptr;
}

}  // namespace Ostrand::UI
