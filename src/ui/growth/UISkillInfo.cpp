/*
 * Shows one skill with the actions it allows, and lets the arrows walk through the valid skills.
 * OnOpen reads the skill row and a show-only flag, RefreshInfo draws from cfg, and Step replaces
 * cfg and draws again. The state of the skill's lock decides between the equip and enhance buttons
 * and an ad, purchase or package button. The ad route passes this window to the ad tip as an
 * IAdAction, and OnAdReward then grants the skill.
 */
#include "ui/growth/UISkillInfo.h"

#include <algorithm>
#include <any>
#include <cmath>
#include <vector>

#include "config/enums/RarityTypeExt.h"
#include "config/global/CfgProps.h"
#include "config/output/CfgAdConfig.h"
#include "config/purchase/CfgShopItem.h"
#include "core/assets/SpriteLoadHelper.h"
#include "core/data/DataMgrCore.h"
#include "core/data/LocalDataKeys.h"
#include "core/events/GrowthEvents.h"
#include "core/events/StatsEvents.h"
#include "core/events/UIControlEvents.h"
#include "core/l10n/L10nHelper.h"
#include "core/reward/RewardList.h"
#include "core/unlock/SystemUnLockMgr.h"
#include "core/util/BigIntegerFormatter.h"
#include "platform/Format.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/ui/UserData.h"
#include "progression/DataMgrAd.h"
#include "progression/DataMgrSkill.h"
#include "ui/shell/UICommAdTip.h"
#include "ui/shell/UICommGet.h"
#include "ui/shell/UniWindowHelper.h"
#include "ui/shop/ShopItemExt.h"

namespace Ostrand::UI
{

using namespace Platform;
using Cfg::SkillType;
using Cfg::Battle::CfgSkill;
using Game::L10nHelper;

namespace
{

// Added to the rarity's number to form a text id: rarity 3 reads text 90003.
constexpr int RarityTextBase = 90000;
constexpr int LevelTextId = 10001;
constexpr int OwnedEffectTextId = 420007;
constexpr int SecondsTextId = 420009;
constexpr int EquipTextId = 421001;
constexpr int UnequipTextId = 421003;
constexpr int FrontLockedTipId = 423004;
constexpr int ShopTab = 0;
constexpr int GiftPage = 11;

// Null for a missing core, a core whose Data() is null and a core without skill data, so callers
// need a single test.
Game::DataMgrSkill* Skills()
{
    Game::DataMgrCore* core = Game::DataMgrCore::Instance();
    return core != nullptr && core->Data() != nullptr ? dynamic_cast<Game::DataMgrSkill*>(core) : nullptr;
}

const CfgSkill* SkillRow(int id)
{
    auto* table = Cfg::Battle::TbSkill::Instance();
    return table != nullptr ? table->GetOrDefault(id) : nullptr;
}

// Without an unlock manager the lock counts as closed, which keeps equip and enhance hidden.
bool Unlocked(const Cfg::LockCfg& lock)
{
    const Game::SystemUnLockMgr* unlocks = Game::SystemUnLockMgr::Instance();
    return unlocks != nullptr && unlocks->CheckItemIsUnlocked(lock);
}

// True without a front skill, else whether the front skill's lock is open.
bool FrontOpen(const CfgSkill& skill)
{
    if (skill.LockCfg.FrontId == 0)
    {
        return true;
    }
    // An id that names no row leaves the front closed; the front skill's own FrontId is not
    // followed.
    const CfgSkill* front = SkillRow(skill.LockCfg.FrontId);
    return front != nullptr && Unlocked(front->LockCfg);
}

void SetShown(Component* node, bool shown)
{
    if (node != nullptr && node->GetGameObject().ActiveSelf() != shown)
    {
        node->GetGameObject().SetActive(shown);
    }
}

// Reads LockParams[0] as a shop item id. For an ad lock the same slot is read as an ad id, so the
// caller must know the lock type.
const Cfg::Purchase::CfgShopItem* ShopRow(const Cfg::LockCfg& lock)
{
    auto* shop = Cfg::Purchase::TbShopItem::Instance();
    return shop != nullptr && !lock.LockParams.empty() ? shop->GetOrDefault(lock.LockParams[0]) : nullptr;
}

}  // namespace

// Must agree with the switch in GetSkillDesc: a type reported here but lacking a case there ends
// in the error log.
bool UISkillInfo::IsDescribed(SkillType type)
{
    return Cfg::Battle::CfgSkill::HasDescription(type);
}

// Fills the text's placeholders by skill type. The order of the arguments is tied to the language
// texts, so neither can change alone. The value is taken at the skill's level, or at level 1
// without skill data; a value of 1250 is divided by 100 and reads "12.5%".
std::string UISkillInfo::GetSkillDesc(const CfgSkill& row, int textId)
{
    const std::string format = L10nHelper::GetLanguage(textId);
    const Game::DataMgrSkill* skills = Skills();
    const int level = skills != nullptr ? skills->GetSkillLevel(row.Id) : 1;
    const std::int64_t value = row.EffectValue.GetValue(level);
    const std::string percent = Format::Number(static_cast<float>(value) / 100.0f, "0.##") + "%";
    switch (row.Type)
    {
    case SkillType::Battlesphere:
        return Format::Composite(format, {percent, row.Duration, row.EffectSpeed});
    // Takes the same values as the case above with the last two swapped.
    case SkillType::SummonEvilSpirit:
        return Format::Composite(format, {percent, row.EffectSpeed, row.Duration});
    case SkillType::SlimyPress:
    case SkillType::Reaper:
    case SkillType::DetonativeSlime:
    case SkillType::Terrify:
    case SkillType::Blizzard:
    case SkillType::DarkClouds:
    case SkillType::LordofHell:
        return Format::Composite(format, {percent});
    case SkillType::Rage:
        // Divides by 10000 and keeps one decimal, with no percent sign: 15000 reads "1.5".
        return Format::Composite(format, {Format::Number(static_cast<float>(value) / 10000.0f, "0.0"), row.Duration});
    case SkillType::IrradiatingComet:
    case SkillType::WarriorBreaker:
    case SkillType::ThunderstormClouds:
    case SkillType::DragonBreath:
    case SkillType::MeteorShower:
    case SkillType::HellSoldier:
        return format;
    case SkillType::MagicCoin:
    case SkillType::EggThrow:
    case SkillType::LightningStrikes:
    case SkillType::SummonHydra:
    case SkillType::GoblinTroops:
    case SkillType::MeteorSwarm:
    case SkillType::BatBombardier:
    case SkillType::Pyrokinesis:
    case SkillType::BirdStrike:
        // The first argument is Duration times EffectSpeed rounded down: 5 times 1.5 is 7.5 and
        // reads 7.
        return Format::Composite(
            format, {static_cast<int>(std::floor(row.Duration * row.EffectSpeed)), percent});
    default:
        Log::Error(Format::Composite("UISkillInfo: skill {0} is of type {1}, which has no description", row.Id,
                                     Cfg::EnumToString(row.Type)));
        return format;
    }
}

void UISkillInfo::OnCreate()
{
    UISkillInfoComps& c = Comps;
    // A layout built from the holder gives the equip label no text of its own.
    if (c.mL10nSwitchSet->GetGameObject().GetComponent<Text>() == nullptr)
    {
        c.mL10nSwitchSet->GetGameObject().AddComponent<Text>();
    }
    c.mBtnSwitchSet->OnClick().AddListener([this] { OnBtnSwitchSetClicked(); });
    c.mBtnEnhance->OnClick().AddListener([this] { OnBtnEnhanceClicked(); });
    c.mBtnAd->OnClick().AddListener([this] { OnBtnAdClicked(); });
    c.mBtnPay->OnClick().AddListener([this] { OnBtnPayClicked(); });
    c.mBtnPackage->OnClick().AddListener([this] { OnBtnPackageClicked(); });
    c.mBtnClose->OnClick().AddListener([this] { OnBtnCloseClicked(); });
    c.mBtnLeft->OnClick().AddListener([this] { Step(-1); });
    c.mBtnRight->OnClick().AddListener([this] { Step(1); });
}

void UISkillInfo::OnOpen()
{
    listenerGroup.RemoveAll();
    listenerGroup.Add<Game::SkillUnlockEvent>([this](Game::SkillUnlockEvent&) { RefreshInfo(); });
    const Platform::UserData& data = UserDatas();
    // A missing entry gives a null cfg, on which RefreshInfo, Step and the skill's button handlers
    // return at once.
    cfg = data.Get<const CfgSkill*>(0, nullptr);
    onlyShow = data.Get<bool>(1, false);
    RefreshInfo();
    // Has to follow RefreshInfo, which shows the same buttons by lock state and would bring them
    // back in show-only mode.
    SwitchButtons(onlyShow);
    TweenAnimation& anim = *Comps.mDAnimPanel;
    anim.GetTransform().SetLocalScale({1, 1, 1});
    // OnBtnCloseClicked puts a listener on this same animation that closes the window. If it
    // stayed, a reopened panel would close itself at the end of its opening play.
    anim.OnStepComplete().RemoveAllListeners();
    anim.Restart();
}

void UISkillInfo::OnClose()
{
    listenerGroup.RemoveAll();
}

// Draws from cfg and the live skill data, so it is to be called after a change to either. Without
// a skill or data it returns early and the widgets keep what they showed.
void UISkillInfo::RefreshInfo()
{
    UISkillInfoComps& c = Comps;
    const Game::DataMgrSkill* skills = Skills();
    if (cfg == nullptr || skills == nullptr)
    {
        return;
    }
    const CfgSkill& row = *cfg;
    const bool owned = skills->CheckSkillIsOwned(row.Id);
    SetShown(c.mImgLock, !owned);
    Game::SpriteLoadHelper::LoadRarityBg(*c.mImgRarityBg, row.Rarity);
    Game::SpriteLoadHelper::LoadSprite(*c.mImgIcon, row.IconPath, false);
    c.mTmpName->SetText(L10nHelper::GetLanguage(row.Name));
    c.mTmpRarityTips->SetText(L10nHelper::GetLanguage(RarityTextBase + static_cast<int>(row.Rarity)));
    const int rarity = static_cast<int>(row.Rarity);
    // RarityColors begins with rarity 1, so rarity 1 uses entry 0. A rarity outside the list keeps
    // the label's present color.
    if (rarity >= 1 && rarity <= static_cast<int>(Game::Constants::RarityColors.size()))
    {
        c.mTmpRarityTips->SetColor(Game::Constants::RarityColors[static_cast<size_t>(rarity - 1)]);
    }
    c.mTmpLevel->SetText(Format::Composite("{0}.{1}", {L10nHelper::GetLanguage(LevelTextId), skills->GetSkillLevel(row.Id)}));
    const auto [shards, cost] = skills->GetSkillUpgradeInfo(row.Id);
    c.mTmpNum->SetText(Format::Composite("{0}/{1}", {shards, cost}));
    // Past the last priced level the cost reads -1: the bar stays empty.
    const float fill = cost > 0 ? std::clamp(static_cast<float>(shards) / static_cast<float>(cost), 0.0f, 1.0f) : 0.0f;
    // The bar changes in width alone: 30 shards of 40 give 0.75 of updBarSize.x, and 50 of 40 are
    // held at the full width.
    c.mRectUpdBar->SetSizeDelta({fill * updBarSize.x, updBarSize.y});
    c.mTmpDesc->SetText(GetSkillDesc(row, row.Des));
    c.mTmpEffect->SetText(Format::Composite(L10nHelper::GetLanguage(OwnedEffectTextId),
                                            {Game::BigIntegerFormatter::AAFormatPercent(
                                                 BigInteger(skills->GeSkillAtkEnhance(row.Id))) +
                                             "%"}));
    c.mTmpCD->SetText(Format::Composite("{0}{1}", {row.CoolDown, L10nHelper::GetLanguage(SecondsTextId)}));
    // An open lock makes the equip button appear, but it stays grey until the skill is owned.
    SetShown(c.mTransGraySwtichSet, !owned);
    c.mL10nSwitchSet->SetText(skills->CheckSkillIsUsing(row.Id) ? UnequipTextId : EquipTextId);
    SetShown(c.mTransGrayEnhance, shards < cost);

    const bool open = Unlocked(row.LockCfg);
    const bool front = FrontOpen(row);
    const Cfg::LockType lock = row.LockCfg.LockType;
    // Routes show while the lock is closed, equip and enhance once it is open, so this method
    // never shows both groups. The lock type picks at most one route.
    SetShown(c.mBtnAd, !open && lock == Cfg::LockType::Ad);
    SetShown(c.mBtnPay, !open && lock == Cfg::LockType::Pay);
    SetShown(c.mBtnPackage, !open && lock == Cfg::LockType::Package);
    if (lock == Cfg::LockType::Pay)
    {
        const Cfg::Purchase::CfgShopItem* shop = ShopRow(row.LockCfg);
        c.mTmpPayCost->SetText(shop != nullptr ? shop->GetSdkPrice() : "???");
    }
    SetShown(c.mTransGrayAd, !front);
    SetShown(c.mTransGrayPay, !front);
    SetShown(c.mTransGrayPackage, !front);
    SetShown(c.mBtnSwitchSet, open);
    SetShown(c.mBtnEnhance, open);
}

// Show-only mode hides the arrows and the five action buttons. In normal mode just the arrows are
// set, because RefreshInfo has already decided the rest.
void UISkillInfo::SwitchButtons(bool onlyShowMode)
{
    UISkillInfoComps& c = Comps;
    SetShown(c.mBtnLeft, !onlyShowMode);
    SetShown(c.mBtnRight, !onlyShowMode);
    if (onlyShowMode)
    {
        for (Component* button : std::initializer_list<Component*>{c.mBtnEnhance, c.mBtnSwitchSet, c.mBtnAd, c.mBtnPay,
                                                                   c.mBtnPackage})
        {
            SetShown(button, false);
        }
    }
}

// Moves to the neighbouring valid skill in table order, wrapping at both ends, and redraws. Adding
// count keeps the remainder from going negative: with 5 skills, index 0 and delta -1 give (0 - 1 +
// 5) % 5 = 4, and index 4 with delta 1 gives 0.
void UISkillInfo::Step(int delta)
{
    std::vector<const CfgSkill*> valid;
    if (auto* table = Cfg::Battle::TbSkill::Instance())
    {
        for (const CfgSkill* row : table->DataList())
        {
            if (row->Valid)
            {
                valid.push_back(row);
            }
        }
    }
    if (valid.empty() || cfg == nullptr)
    {
        return;
    }
    const int id = cfg->Id;
    auto it = std::find_if(valid.begin(), valid.end(), [id](const CfgSkill* row) { return row->Id == id; });
    const int count = static_cast<int>(valid.size());
    int next = 0;
    // The shown skill may itself not be valid; a step back then starts at the last entry and a
    // step forward at the first.
    if (it == valid.end())
    {
        next = delta < 0 ? count - 1 : 0;
    }
    else
    {
        next = (static_cast<int>(it - valid.begin()) + delta + count) % count;
    }
    cfg = valid[static_cast<size_t>(next)];
    RefreshInfo();
}

// Does nothing for a skill that is not owned. Otherwise it announces the id and closes; the skill
// data is not changed here.
void UISkillInfo::OnBtnSwitchSetClicked()
{
    const Game::DataMgrSkill* skills = Skills();
    if (cfg == nullptr || skills == nullptr || !skills->CheckSkillIsOwned(cfg->Id))
    {
        return;
    }
    Game::UISkillInfoEquipEvent::SendEventMessage(cfg->Id, -1);
    UniWindowHelper::CloseWindow<UISkillInfo>();
}

// Raises one level per tap if the skill data allows it. The stats event goes out after the
// upgrade, so its listeners can read the new level.
void UISkillInfo::OnBtnEnhanceClicked()
{
    Game::DataMgrSkill* skills = Skills();
    if (cfg == nullptr || skills == nullptr || !skills->CheckSkillCanUpgrade(cfg->Id))
    {
        return;
    }
    skills->UpgradeSkillLevel(cfg->Id, 1);
    Game::SkillStatsEnhanceUpdateEvent::SendEventMessage();
    RefreshInfo();
}

// A closed front skill answers with a tip before the ad data is looked at. GetAd also fills three
// counters, which are not used here. The prompt takes the rarity name as {0} and the skill name as
// {1}.
void UISkillInfo::OnBtnAdClicked()
{
    if (cfg == nullptr)
    {
        return;
    }
    if (!FrontOpen(*cfg))
    {
        Game::ShowCommonTipsEvent::SendEventMessage(FrontLockedTipId);
        return;
    }
    if (cfg->LockCfg.LockParams.empty())
    {
        Log::Error(Format::Composite("UISkillInfo: skill {0} is ad-locked with no ad named", cfg->Id));
        return;
    }
    Game::DataMgrCore* core = Game::DataMgrCore::Instance();
    auto* ads = core != nullptr ? dynamic_cast<Game::DataMgrAd*>(core) : nullptr;
    const Cfg::Output::CfgAdConfig* ad = nullptr;
    int dayCnt = 0, totalCnt = 0, nextTime = 0;
    if (ads == nullptr || !ads->GetAd(cfg->LockCfg.LockParams[0], ad, dayCnt, totalCnt, nextTime) || ad == nullptr)
    {
        Log::Error(Format::Composite("UISkillInfo: no ad configuration {0}", cfg->LockCfg.LockParams[0]));
        return;
    }
    const std::string prompt = Format::Composite(
        L10nHelper::GetLanguage(ad->AdText), {Cfg::RarityTypeExt::GetLanguage(cfg->Rarity), L10nHelper::GetLanguage(cfg->Name)});
    // Passes the IAdAction side of this window; the pointer transfers no ownership.
    UniWindowHelper::OpenWindowAsync<UICommAdTip>({static_cast<IAdAction*>(this), ad, prompt});
}

void UISkillInfo::OnAdReward(Cfg::AdType)
{
    Game::DataMgrCore* core = Game::DataMgrCore::Instance();
    if (cfg == nullptr || core == nullptr || cfg->LockCfg.LockParams.empty())
    {
        return;
    }
    if (auto* ads = dynamic_cast<Game::DataMgrAd*>(core))
    {
        ads->AddAdCount(cfg->LockCfg.LockParams[0], false);
    }
    // The grant works with props ids, not skill ids, so the skill is first matched to its props
    // entry. If there is none, or its row is missing, the method logs and grants nothing.
    const std::optional<int> propsId = core->FindPropsId(Cfg::PropsType::Skill, cfg->Id);
    auto* props = Cfg::Global::TbProps::Instance();
    const Cfg::Global::CfgProps* row = propsId && props != nullptr ? props->GetOrDefault(*propsId) : nullptr;
    if (row == nullptr)
    {
        Log::Error(Format::Composite("UISkillInfo: skill {0} has no props row; the ad grants nothing", cfg->Id));
        return;
    }
    core->HandlePropsDelta(row->Id, BigInteger(1), false, Game::PropsDeltaType::Drop_AdSkill);
    // Shows the row and amount granted just above, so the two lines must change together.
    UniWindowHelper::OpenWindowAsync<UICommGet>({Game::RewardList{{row, BigInteger(1)}}});
}

void UISkillInfo::OnBtnPayClicked()
{
    if (cfg == nullptr)
    {
        return;
    }
    if (const Cfg::Purchase::CfgShopItem* shop = ShopRow(cfg->LockCfg))
    {
        ShopItemExt::HandlerShopItem(*shop);
    }
}

void UISkillInfo::OnBtnPackageClicked()
{
    if (cfg == nullptr)
    {
        return;
    }
    // Copied before the close, so the event carries its own lock data and cfg is not read once the
    // window is closing.
    const Cfg::LockCfg lock = cfg->LockCfg;
    UniWindowHelper::CloseWindow<UISkillInfo>();
    Game::OpenMainTabUIEvent::SendEventMessage(ShopTab, GiftPage, std::any{lock});
}

// Plays the panel animation backwards and closes the window when it reports its end. The listener
// is set before the play starts, so an early end is not missed.
void UISkillInfo::OnBtnCloseClicked()
{
    TweenAnimation& anim = *Comps.mDAnimPanel;
    anim.GetTransform().SetLocalScale({1, 1, 1});
    anim.OnStepComplete().SetListener([] { UniWindowHelper::CloseWindow<UISkillInfo>(); });
    anim.PlayBackwards();
    // A panel with nothing to animate never reports an end: close at once.
    if (!anim.GetTween())
    {
        // Removing the listener first leaves a single close, even if the animation were still to
        // report an end.
        anim.OnStepComplete().RemoveAllListeners();
        UniWindowHelper::CloseWindow<UISkillInfo>();
    }
}

}  // namespace Ostrand::UI
