/*
 * Draws the skill bar and handles taps on its cells and on the auto-cast button. RefreshSkillBtns
 * gathers the open-site and ad counts and hands them to RefreshSkillSite, which gives a cell its
 * locked, empty or equipped look and binds the matching tap handler. SkillBtnsUpdate then lays the
 * active and cooldown looks over equipped cells from the battle's timers, so it builds on what the
 * refresh left. A tap on an ad-locked site stores its row in adLockCfg and opens the ad window;
 * OnSkillPosUnlockAdReward later reads that row to count the ad.
 */
#include "ui/shell/UIMain.h"

#include <string>

#include "battle/BattleMgr.h"
#include "config/battle/CfgSkill.h"
#include "config/LoadedRows.h"
#include "config/gear/CfgArmor.h"
#include "config/gear/CfgWeapon.h"
#include "core/assets/SpriteLoadHelper.h"
#include "core/data/DataMgrCore.h"
#include "core/data/LocalDataMgr.h"
#include "core/events/BattleEvents.h"
#include "core/events/GrowthEvents.h"
#include "core/events/UIControlEvents.h"
#include "core/unlock/SystemUnLockMgr.h"
#include "liveops/FamilyRef.h"
#include "platform/Format.h"
#include "platform/Log.h"
#include "progression/DataMgrAd.h"
#include "progression/DataMgrSkill.h"
#include "ui/shell/BuiltLayout.h"
#include "ui/shell/UICommAdTip.h"
#include "ui/shell/UniWindowHelper.h"

namespace Ostrand::UI
{

using namespace Platform;
using UnLockType = Cfg::SystemUnLockType;

const std::array<std::string, 7> UIMain::SkillFramePaths = {
    "Assets/Res/Textures/UI/Level_Main_line/box_skill_activate_1.png",
    "Assets/Res/Textures/UI/Level_Main_line/box_skill_activate_2.png",
    "Assets/Res/Textures/UI/Level_Main_line/box_skill_activate_3.png",
    "Assets/Res/Textures/UI/Level_Main_line/box_skill_activate_4.png",
    "Assets/Res/Textures/UI/Level_Main_line/box_skill_activate_5.png",
    "Assets/Res/Textures/UI/Level_Main_line/box_skill_activate_6.png",
    "Assets/Res/Textures/UI/Level_Main_line/box_skill_activate_7.png",
};

namespace
{

// Cells 0 to 5 hold skills, and the weapon and armor cells follow them. The site tests below
// compare against these numbers, so the layout's cell order has to match.
constexpr int SkillSiteCount = 6;
constexpr int WeaponSite = 6;
constexpr int ArmorSite = 7;
// The bar's last cell is the armor's.
static_assert(ArmorSite == UIMainComps::SiteCount - 1);
constexpr int AdLockedTipId = 423006;
constexpr float MaskAlpha = 0.7f;

// The active mask's colour per rarity, Common (1) to Exotic (7).
constexpr std::array<Color, 7> RarityMaskColors = {
    Color::FromBytes(0xFF, 0xFF, 0xFE), Color::FromBytes(0xE4, 0xFF, 0x66), Color::FromBytes(0x4E, 0xF0, 0xFF),
    Color::FromBytes(0xFA, 0x6B, 0xFF), Color::FromBytes(0xFF, 0xF0, 0x00), Color::FromBytes(0x87, 0xFF, 0xEA),
    Color::FromBytes(0xFF, 0xAC, 0x88),
};

// A rarity outside the seven takes the common frame and colour.
std::size_t RarityIndex(Cfg::RarityType rarity)
{
    const int value = static_cast<int>(rarity);
    // Enum value 1 gives index 0 and 7 gives index 6, while 0 or 8 fails the range test and gives
    // 0. The result is therefore a valid index into both seven-entry tables.
    return value >= 1 && value <= 7 ? static_cast<std::size_t>(value - 1) : 0;
}

// With no unlock manager the feature counts as locked, so a bar drawn too early shows locks rather
// than sites that may not be open.
bool IsLocked(UnLockType type)
{
    const Game::SystemUnLockMgr* unlocks = Game::SystemUnLockMgr::Instance();
    return unlocks == nullptr || unlocks->CheckSystemIsLocked(type);
}

// Compares with ActiveSelf first because SkillBtnsUpdate calls this repeatedly, and an unchanged
// node is then left alone. A null node is skipped.
void SetShown(Component* node, bool shown)
{
    if (node != nullptr && node->GetGameObject().ActiveSelf() != shown)
    {
        node->GetGameObject().SetActive(shown);
    }
}

void SetShown(GameObject* node, bool shown)
{
    if (node != nullptr && node->ActiveSelf() != shown)
    {
        node->SetActive(shown);
    }
}

// Replaces the button's handlers instead of adding one. Cells are refreshed repeatedly, and
// without the removal one tap would also run the handlers of earlier refreshes, with their
// outdated indexes. The button must not be null.
template <class F>
void Hook(Button* button, F handler)
{
    button->OnClick().RemoveAllListeners();
    button->OnClick().AddListener(std::move(handler));
}

void Unhook(Button* button)
{
    button->OnClick().RemoveAllListeners();
}

void Decor(Image& image)
{
    image.SetRaycastTarget(false);
}

// The filled radial type is what gives the fill amount a visible effect; SetSkillMask drives the
// sweep through that value.
void Mask(Image& image)
{
    Decor(image);
    image.SetImageType(Image::Type::Filled);
    image.SetFillMethod(Image::FillMethod::Radial360);
}

// Looks the id up in the table that belongs to the cell. The skill output is cleared first and set
// only for a skill site, so the caller can tell from it whether there is a row to take icons from.
// A missing row yields None, which RarityIndex turns into the common look.
Cfg::RarityType SiteRarity(int site, int id, const Cfg::Battle::CfgSkill*& skill)
{
    skill = nullptr;
    if (site < SkillSiteCount)
    {
        skill = Cfg::LoadedRow<Cfg::Battle::TbSkill>(id);
        return skill != nullptr ? skill->Rarity : Cfg::RarityType::None;
    }
    if (site == WeaponSite)
    {
        const auto* row = Cfg::LoadedRow<Cfg::Gear::TbWeapon>(id);
        return row != nullptr ? row->Rarity : Cfg::RarityType::None;
    }
    const auto* row = Cfg::LoadedRow<Cfg::Gear::TbArmor>(id);
    return row != nullptr ? row->Rarity : Cfg::RarityType::None;
}

const Game::AccountData* Record()
{
    const Game::DataMgrCore* core = Game::DataMgrCore::Instance();
    return core != nullptr ? core->Data() : nullptr;
}

// Reads 0 when the record or its skill part is absent, so no site counts as open.
int OpenSkillSites()
{
    const Game::AccountData* record = Record();
    return record != nullptr && record->SkillData ? record->SkillData->UnlockedSkillSiteCount : 0;
}

}  // namespace

// A layout built from the holder lays each site's parts out flat in its cell: the three buttons
// (equipped, empty, locked) each cover the cell, the equipped look's frame and icon go inside its
// button, the active and cooldown looks lie over it without taking taps, and the ad-lock mark, the
// badge and the hint belong to the locked button, so they hide with it once the site opens. Hiding
// one look never hides another's button. The auto button carries its marks.
void UIMain::ArrangeSkills()
{
    std::vector<BtnSkillComps>& cells = Comps.mBtnSkillCompsSkillList;
    // The first cell stands for the whole bar. A layout whose parts are already nested keeps its
    // own arrangement.
    if (cells.empty() || cells.front().mGameObject == nullptr ||
        !BuiltLayout::IsFlat(*cells.front().mImgNormal, cells.front().mGameObject->GetTransform()))
    {
        return;
    }
    using BuiltLayout::Nest;
    using BuiltLayout::Stretch;
    for (BtnSkillComps& cell : cells)
    {
        Transform& root = cell.mGameObject->GetTransform();
        Stretch(*cell.mOBtnNormal, root);
        Stretch(*cell.mImgNormal, *cell.mOBtnNormal);
        // The anchors run from 0.2 to 0.8, so the icon fills the middle 60 percent on each axis at
        // any cell size. The active and cooldown icons use the same range and so sit exactly over
        // this one.
        Nest(*cell.mImgNormalIcon, *cell.mOBtnNormal, {0.2f, 0.2f}, {0.8f, 0.8f});
        Decor(*cell.mImgNormal);
        Decor(*cell.mImgNormalIcon);

        Stretch(*cell.mTransActive, root);
        Stretch(*cell.mImgActiveBg, *cell.mTransActive);
        Nest(*cell.mImgActiveIcon, *cell.mTransActive, {0.2f, 0.2f}, {0.8f, 0.8f});
        Stretch(*cell.mImgActiveMask, *cell.mTransActive);
        Decor(*cell.mImgActiveBg);
        Decor(*cell.mImgActiveIcon);
        Mask(*cell.mImgActiveMask);

        Stretch(*cell.mTransCD, root);
        Stretch(*cell.mImgCD, *cell.mTransCD);
        Nest(*cell.mImgCDIcon, *cell.mTransCD, {0.2f, 0.2f}, {0.8f, 0.8f});
        Stretch(*cell.mImgCDMask, *cell.mTransCD);
        Decor(*cell.mImgCD);
        Decor(*cell.mImgCDIcon);
        Mask(*cell.mImgCDMask);

        Stretch(*cell.mOBtnEmpty, root);
        Stretch(*cell.mOBtnLocked, root);
        Nest(*cell.mTransAdLock, *cell.mOBtnLocked, {0.25f, 0.25f}, {0.75f, 0.75f});
        if (cell.mRedPointCompsRedPoint.mGameObject != nullptr)
        {
            Nest(cell.mRedPointCompsRedPoint.mGameObject->GetTransform(), *cell.mOBtnLocked, {0.75f, 0.75f}, {1, 1});
        }
        if (cell.mLockTipsCompsAdTips.mGameObject != nullptr)
        {
            Nest(cell.mLockTipsCompsAdTips.mGameObject->GetTransform(), *cell.mOBtnLocked, {0, 0}, {1, 0.25f});
        }
        // The hint of a skill site offers an ad only.
        SetShown(cell.mLockTipsCompsAdTips.mTransShopbg, false);
        SetShown(cell.mLockTipsCompsAdTips.mTransIapbg, false);
    }
    // As a layout file has them at the start: no site look and automatic casting off.
    for (BtnSkillComps& cell : cells)
    {
        SetShown(cell.mTransActive, false);
        SetShown(cell.mTransCD, false);
    }
    SetShown(Comps.mTransAutoActive, false);
    SetShown(Comps.mTransAutoActiveTxt, false);
    Nest(*Comps.mTransAutoActive, *Comps.mBtnAuto, {0, 0.5f}, {1, 1});
    Nest(*Comps.mTransAutoActiveTxt, *Comps.mBtnAuto, {0, 0}, {1, 0.5f});
    Nest(*Comps.mTransAutoLock, *Comps.mBtnAuto, {0.25f, 0.25f}, {0.75f, 0.75f});
}

// Shows the auto-cast state from the stored setting and reports it to the battle. While skills are
// locked only the lock mark changes and no event goes out. A missing setting reads 0 and counts as
// off, as does a missing store.
void UIMain::InitAutoUI()
{
    const bool locked = IsLocked(UnLockType::Skill);
    const Game::LocalDataMgr* device = Game::LocalDataMgr::Instance();
    const bool on = device != nullptr && device->GetInt(AutoSkillKey, 0, false) == 1;
    SetShown(Comps.mTransAutoLock, locked);
    if (locked)
    {
        return;
    }
    SetShown(Comps.mTransAutoActive, on);
    SetShown(Comps.mTransAutoActiveTxt, on);
    Battle::SkillAutoSwtichEvent::SendEventMessage(on);
}

void UIMain::OnBtnAutoClicked()
{
    if (Game::LocalDataMgr* device = Game::LocalDataMgr::Instance())
    {
        // A stored value other than 1 becomes 1, so the first tap turns the setting on. InitAutoUI
        // then reads it back, which keeps the marks and the event in step with what was stored.
        device->SetInt(AutoSkillKey, device->GetInt(AutoSkillKey, 0, false) != 1 ? 1 : 0, false);
    }
    InitAutoUI();
}

// The counts are taken once and passed down, so the cells are judged against the same numbers.
// Without the skill record the cells keep their present look, though the auto button has been
// refreshed by then.
void UIMain::RefreshSkillBtns()
{
    InitAutoUI();
    Game::FamilyRef<Game::DataMgrSkill> skillRef;
    const Game::DataMgrSkill* skills = skillRef.WithRecord();
    if (skills == nullptr)
    {
        return;
    }
    const int openSites = OpenSkillSites();
    const Game::ShardLevels::AdSites ad = skills->GetSkillSiteAdUnlockedInfo();
    for (int site = 0; site < UIMainComps::SiteCount && site < int(Comps.mBtnSkillCompsSkillList.size()); ++site)
    {
        RefreshSkillSite(site, openSites, ad.Unlocked, ad.Locked, ad.Total);
    }
}

// Sites open in order: the openSites, the ones gained by ads, the ones an ad can still open, then
// the rest. With openSites 2, adUnlocked 1, adLocked 1 and adTotal 2, adFrom is 3: sites 0 to 2
// are usable, site 3 is ad-locked, and sites 4 and 5 are plainly locked. The weapon and armor
// cells depend on their feature alone.
void UIMain::RefreshSkillSite(int site, int openSites, int adUnlocked, int adLocked, int adTotal)
{
    BtnSkillComps& cell = Comps.mBtnSkillCompsSkillList[std::size_t(site)];
    const bool skillSite = site < SkillSiteCount;
    const UnLockType lockType = skillSite ? UnLockType::Skill : site == WeaponSite ? UnLockType::Weapon : UnLockType::Armor;
    const bool featureLocked = IsLocked(lockType);
    const int adFrom = openSites + adUnlocked;
    if ((skillSite && (site >= adFrom || featureLocked)) || (!skillSite && featureLocked))
    {
        // Ad-locked only from the first site past the open ones: a site below that is locked by the
        // feature alone and owns no ad row.
        const bool isAdLocked = skillSite && adTotal > 0 && site >= adFrom && site - adFrom < adLocked;
        // Ad rows are numbered from the first site past openSites, including rows already
        // unlocked. With openSites 2 and adUnlocked 1, site 3 takes row 1, because row 0 belongs
        // to site 2.
        const int adLockSiteIndex = isAdLocked ? site - openSites : -1;
        int normalSiteIndex = -1;
        if (!isAdLocked)
        {
            // Takes the ad sites out of the count: with adTotal 2, site 4 becomes index 2. A site
            // below adFrom is closed only by the feature and reports 0, and a gear cell reports
            // its own number.
            normalSiteIndex = !skillSite ? site : site < adFrom ? 0 : site - adTotal;
        }
        SetShown(cell.mTransAdLock, isAdLocked);
        if (isAdLocked)
        {
            const Cfg::Global::CfgCommon* common = Cfg::Global::Common();
            const Cfg::LockCfg* row = common != nullptr && std::size_t(adLockSiteIndex) < common->SkillSiteAdLockCfgs.size()
                                          ? &common->SkillSiteAdLockCfgs[std::size_t(adLockSiteIndex)]
                                          : nullptr;
            // FrontId counts sites from 1, so FrontId 2 is met once openSites is at least 2.
            // OnClickedSkillLocked applies the same test to the tap. A missing row counts as not
            // met.
            const bool frontOpen = row != nullptr && row->FrontId - 1 < openSites;
            SetShown(cell.mRedPointCompsRedPoint.mGameObject, frontOpen);
            SetShown(cell.mLockTipsCompsAdTips.mGameObject, frontOpen);
            // Holds up to the next ad row in line: with adUnlocked 1, row 1 passes (0 < 1) and row
            // 2 does not (1 < 1).
            SetShown(cell.mLockTipsCompsAdTips.mTransAdbg, adLockSiteIndex - 1 < adUnlocked);
        }
        SetShown(cell.mOBtnNormal, false);
        SetShown(cell.mTransActive, false);
        SetShown(cell.mTransCD, false);
        SetShown(cell.mOBtnEmpty, false);
        SetShown(cell.mOBtnLocked, true);
        Unhook(cell.mOBtnNormal);
        Unhook(cell.mOBtnEmpty);
        Hook(cell.mOBtnLocked, [this, isAdLocked, adLockSiteIndex, normalSiteIndex]
             { OnClickedSkillLocked(isAdLocked, adLockSiteIndex, normalSiteIndex); });
        return;
    }

    const Game::AccountData* record = Record();
    // 0 means nothing equipped. It also remains when the record or its part is missing, so those
    // cases take the empty look.
    int id = 0;
    if (record != nullptr && skillSite)
    {
        // A short list from an old save leaves the sites past it empty.
        if (record->SkillData && std::size_t(site) < record->SkillData->UsingSkillIds.size())
        {
            id = record->SkillData->UsingSkillIds[std::size_t(site)];
        }
    }
    else if (record != nullptr && record->EquipData)
    {
        id = site == WeaponSite ? record->EquipData->UsingWeaponId : record->EquipData->UsingArmorId;
    }
    Unhook(cell.mOBtnLocked);
    if (id == 0)
    {
        SetShown(cell.mOBtnNormal, false);
        SetShown(cell.mTransActive, false);
        SetShown(cell.mTransCD, false);
        SetShown(cell.mOBtnLocked, false);
        SetShown(cell.mOBtnEmpty, true);
        Unhook(cell.mOBtnNormal);
        Hook(cell.mOBtnEmpty, [this, site] { OnClickedSkillEmpty(site); });
        return;
    }

    // Resets the cell to its idle look even if the skill is running; the next SkillBtnsUpdate puts
    // the active or cooldown look back from the timers.
    SetShown(cell.mOBtnNormal, true);
    SetShown(cell.mTransActive, false);
    SetShown(cell.mTransCD, false);
    SetShown(cell.mOBtnEmpty, false);
    SetShown(cell.mOBtnLocked, false);
    Unhook(cell.mOBtnEmpty);
    const Cfg::Battle::CfgSkill* skill = nullptr;
    const Cfg::RarityType rarity = SiteRarity(site, id, skill);
    const std::size_t rarityIndex = RarityIndex(rarity);
    const std::string& frame = SkillFramePaths[rarityIndex];
    Game::SpriteLoadHelper::LoadSprite(*cell.mImgNormal, frame, false);
    Game::SpriteLoadHelper::LoadSprite(*cell.mImgActiveBg, frame, false);
    Game::SpriteLoadHelper::LoadSprite(*cell.mImgCD, frame, false);
    Color maskColor = RarityMaskColors[rarityIndex];
    maskColor.a = MaskAlpha;
    cell.mImgActiveMask->SetColor(maskColor);
    if (!skillSite)
    {
        // An equipped weapon or armor is not cast by hand, so its cell answers no tap.
        Unhook(cell.mOBtnNormal);
        return;
    }
    if (skill != nullptr)
    {
        Game::SpriteLoadHelper::LoadSprite(*cell.mImgNormalIcon, skill->IconPath, false);
        Game::SpriteLoadHelper::LoadSprite(*cell.mImgActiveIcon, skill->IconPath, false);
        Game::SpriteLoadHelper::LoadSprite(*cell.mImgCDIcon, skill->GrayIconPath, false);
    }
    else
    {
        Log::Error(Format::Composite("TbSkill has no skill {0}: site {1} shows no icon", id, site));
    }
    Hook(cell.mOBtnNormal, [this, site] { OnClickedSkillInvoke(site); });
}

// Turns a timer into the filled share of the mask: a timer of 3 with a length of 12 gives 1 - 3 /
// 12 = 0.75, and a timer of 0 gives a full mask. A length of 0 or less cannot be divided by, so
// the mask shows full.
void UIMain::SetSkillMask(Image& mask, float timer, float length, int site, std::uint8_t& logged, const char* kind)
{
    float fill = 1;
    if (length > 0)
    {
        fill = 1 - timer / length;
    }
    else if ((logged & (1u << site)) == 0)
    {
        // One bit per site keeps repeated calls from filling the log. Eight bits cover sites 0 to
        // 7, so more cells would need a wider type.
        logged = std::uint8_t(logged | (1u << site));
        Log::Error(Format::Composite("Skill site {0}: {1} of {2}, the mask shows full", site, kind, length));
    }
    if (mask.FillAmount() != fill)
    {
        mask.SetFillAmount(fill);
    }
}

void UIMain::SkillBtnsUpdate()
{
    Battle::BattleMgr* battle = Battle::BattleMgr::Instance();
    if (battle == nullptr)
    {
        return;
    }
    const auto& skills = battle->Skills().UsingSkills;
    // A skill's position in the battle's list is its site number, so one index walks both lists,
    // up to the end of the shorter.
    const std::size_t count = std::min(skills.size(), Comps.mBtnSkillCompsSkillList.size());
    for (std::size_t i = 0; i < count; ++i)
    {
        const Battle::Skill* skill = skills[i].get();
        if (skill == nullptr || skill->Cfg == nullptr)
        {
            continue;
        }
        BtnSkillComps& cell = Comps.mBtnSkillCompsSkillList[i];
        const int site = static_cast<int>(i);
        const float d = skill->DurationTimer;
        // -1 is the idle mark of both timers. Values from 0 up draw a look; other negative values
        // match neither branch and leave the cell as it is.
        if (d != -1.0f && d >= 0)
        {
            if (!cell.mTransActive->GetGameObject().ActiveSelf())
            {
                SetShown(cell.mTransActive, true);
                SetShown(cell.mOBtnNormal, false);
            }
            SetSkillMask(*cell.mImgActiveMask, d, skill->Duration(), site, m_ZeroDurationLogged, "Duration");
        }
        else if (d == -1.0f && cell.mTransActive->GetGameObject().ActiveSelf())
        {
            SetShown(cell.mTransActive, false);
            SetShown(cell.mOBtnNormal, true);
        }
        const float c = skill->CDTimer;
        if (c != -1.0f && c >= 0)
        {
            // The cooldown look lies over the normal button, which stays shown, whereas the active
            // look takes the button's place.
            SetShown(cell.mTransCD, true);
            SetSkillMask(*cell.mImgCDMask, c, skill->Cd(), site, m_ZeroCdLogged, "Cd");
        }
        else if (c == -1.0f)
        {
            SetShown(cell.mTransCD, false);
        }
    }
}

void UIMain::OnClickedSkillInvoke(int site)
{
    Battle::SkillInvokeEvent::SendEventMessageByIndex(site);
}

// Asks for the main tab only during a main stage; in other stage types, or with no battle data,
// the tap does nothing. The second argument is 1 for a skill site and 0 for the weapon and armor
// cells.
void UIMain::OnClickedSkillEmpty(int site)
{
    const Battle::BattleMgr* battle = Battle::BattleMgr::Instance();
    if (battle == nullptr || battle->Data == nullptr || battle->Data->CurStageType != Cfg::StageType::Main)
    {
        return;
    }
    Game::OpenMainTabUIEvent::SendEventMessage(2, site < SkillSiteCount ? 1 : 0, std::any{});
}

// Goes through the reasons a site can be closed and stops at the first that applies; past them
// all, the ad window opens. The counts are read afresh because they may have changed since
// RefreshSkillSite bound this handler.
void UIMain::OnClickedSkillLocked(bool isAdLocked, int adLockSiteIndex, int normalSiteIndex)
{
    Game::FamilyRef<Game::DataMgrSkill> skillRef;
    const Game::DataMgrSkill* skills = skillRef.WithRecord();
    if (skills == nullptr)
    {
        return;
    }
    if (!isAdLocked)
    {
        skills->SendSkillUnlockTips(normalSiteIndex);
        return;
    }
    const Cfg::LockCfg row = skills->GetSkillSiteAdLockCfg(adLockSiteIndex);
    const int openSites = OpenSkillSites();
    if (row.FrontId - 1 >= openSites)
    {
        skills->SendSkillUnlockTips(row.FrontId - 1);
        return;
    }
    if (adLockSiteIndex < skills->GetSkillSiteAdUnlockedInfo().Unlocked)
    {
        Game::ShowCommonTipsEvent::SendEventMessage(AdLockedTipId);
        return;
    }
    if (row.LockParams.empty())
    {
        Log::Error(Format::Composite("Skill site ad lock {0} names no ad", adLockSiteIndex));
        return;
    }
    Game::FamilyRef<Game::DataMgrAd> adRef;
    Game::DataMgrAd* ads = adRef.WithRecord();
    const Cfg::Output::CfgAdConfig* cfg = nullptr;
    int dayCnt = 0, totalCnt = 0, nextTime = 0;
    if (ads == nullptr || !ads->GetAd(row.LockParams[0], cfg, dayCnt, totalCnt, nextTime) || cfg == nullptr)
    {
        Log::Error(Format::Composite("Skill site ad lock {0}: no ad configuration {1}", adLockSiteIndex,
                                     row.LockParams[0]));
        return;
    }
    // Stored before the window opens, because the reward callback gets no argument and learns from
    // here which ad to count.
    adLockCfg = row;
    UniWindowHelper::OpenWindowAsync<UICommAdTip>({static_cast<IAdAction*>(this), cfg});
}

// Counts the ad under the row's first lock parameter, the same id that found its configuration.
// The event goes out after the count, so a listener that reads the ad information finds the new
// total.
void UIMain::OnSkillPosUnlockAdReward()
{
    if (!adLockCfg || adLockCfg->LockParams.empty())
    {
        Log::Error("A skill site ad was watched with no site offered");
        return;
    }
    Game::FamilyRef<Game::DataMgrAd> adRef;
    if (Game::DataMgrAd* ads = adRef.WithRecord())
    {
        ads->AddAdCount(adLockCfg->LockParams[0], false);
    }
    Game::SkillSiteCountUpdateEvent::SendEventMessage();
}

}  // namespace Ostrand::UI
