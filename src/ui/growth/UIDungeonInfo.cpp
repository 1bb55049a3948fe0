/*
 * Drives the dungeon detail window from the CfgDungeonEnter row in its user data, which is read
 * afresh wherever it is needed. The selected level lives in DataMgrStage and the records in the
 * account data. An arrow press goes through RefreshSelectLevel, which stores the clamped level and
 * then redraws labels, sweep cover and rewards from what was stored. Entering loads the stage
 * assets behind UIWaiting and ends in EnterDungeonEvent, while sweeping settles the pass through
 * DataMgrStage at once and ends in QuitDungeonEvent with the rewards.
 */
#include "ui/growth/UIDungeonInfo.h"

#include <algorithm>
#include <string>

#include "config/battle/CfgDungeonEnter.h"
#include "config/battle/CfgGemStage.h"
#include "config/battle/CfgGoldStage.h"
#include "config/battle/CfgRelicStage.h"
#include "config/battle/CfgTraitStage.h"
#include "config/global/CfgProps.h"
#include "core/assets/AssetMgr.h"
#include "core/assets/SpriteLoadHelper.h"
#include "core/data/DataMgrCore.h"
#include "core/data/PropsDeltaType.h"
#include "core/events/BattleEvents.h"
#include "core/events/UIControlEvents.h"
#include "core/l10n/L10nHelper.h"
#include "core/unlock/SystemUnLockMgr.h"
#include "core/util/BigIntegerFormatter.h"
#include "platform/Format.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "progression/DataMgrAd.h"
#include "progression/DataMgrStage.h"
#include "sdk/AdjustEventHelp.h"
#include "ui/growth/DungeonEntries.h"
#include "ui/shell/BuiltLayout.h"
#include "ui/shell/UICommAdTip.h"
#include "ui/shell/UIWaiting.h"
#include "ui/shell/UniWindowHelper.h"
#include "ui/shop/UISecretShop.h"
#include "ui/shop/UIShopResPop.h"

namespace Ostrand::UI
{

using namespace Platform;
using Cfg::StageType;
using Game::BigIntegerFormatter;
using Game::L10nHelper;

namespace
{

// User data for UISecretShop when the sweep button is pressed while entries.Month is 0.
constexpr int MonthCardTab = 2;

Game::DataMgrCore* Core() { return Game::DataMgrCore::Instance(); }
// The cast gives null when there is no instance or it is not a DataMgrStage, so callers test the
// result before using it.
Game::DataMgrStage* Stages() { return dynamic_cast<Game::DataMgrStage*>(Core()); }

void SetShown(Component* part, bool shown)
{
    if (part != nullptr)
        part->GetGameObject().SetActive(shown);
}

// Null covers both a table that is not there and an id without a row; callers need not tell them
// apart.
const Cfg::Global::CfgProps* Prop(int id)
{
    auto* table = Cfg::Global::TbProps::Instance();
    return table != nullptr ? table->GetOrDefault(id) : nullptr;
}

// A missing unlock manager counts as locked. The check is then skipped by the short circuit, so
// the reason handed back through tip stays empty.
bool SecretShopLocked(std::string* tip = nullptr)
{
    const Game::SystemUnLockMgr* unlocks = Game::SystemUnLockMgr::Instance();
    std::string reason;
    int guide = 0;
    const bool locked = unlocks == nullptr ||
                        unlocks->CheckSystemIsLocked(Cfg::SystemUnLockType::SecretShop, reason, guide);
    if (tip != nullptr)
        *tip = reason;
    return locked;
}

// A levelled dungeon can be swept only strictly below its record: with a record of 12, level 11
// passes and level 12 does not. The trait dungeon has no levels, so a recorded damage above zero
// is enough.
bool CanSweep(const Cfg::Battle::CfgDungeonEnter& dungeon)
{
    const Game::AccountData& record = *Core()->Data();
    if (dungeon.Type == StageType::Trait)
        return record.MaxTraitDamage > 0;
    return UIDungeonInfo::SelectedLevel(dungeon) < UIDungeonInfo::RecordLevel(dungeon);
}

}  // namespace

// Null when the window was opened without a dungeon. The row is not copied into the window, so the
// pointer is only as good as the config table behind it.
const Cfg::Battle::CfgDungeonEnter* UIDungeonInfo::cfgDungeonEnter() const
{
    return UserDatas().Get<const Cfg::Battle::CfgDungeonEnter*>(0, nullptr);
}

int UIDungeonInfo::SelectedLevel(const Cfg::Battle::CfgDungeonEnter& dungeon)
{
    const Game::DataMgrStage* stages = Stages();
    if (stages == nullptr)
        return 1;
    switch (dungeon.Type)
    {
        case StageType::Gem: return stages->SelectGemStageId();
        case StageType::Coin: return stages->SelectCoinStageId();
        case StageType::Relic: return stages->SelectRelicStageId();
        default: return 1;
    }
}

// The 0 for other types is no usable record; callers branch on the trait dungeon first and read
// MaxTraitDamage there instead.
int UIDungeonInfo::RecordLevel(const Cfg::Battle::CfgDungeonEnter& dungeon)
{
    const Game::AccountData& record = *Core()->Data();
    switch (dungeon.Type)
    {
        case StageType::Gem: return record.MaxGemStageId;
        case StageType::Coin: return record.MaxCoinStageId;
        case StageType::Relic: return record.MaxRelicStageId;
        default: return 0;
    }
}

void UIDungeonInfo::OnCreate()
{
    // Runs before the listeners are added and touches only layout, so it needs no dungeon.
    Arrange();
    UIDungeonInfoComps& c = Comps;
    for (UIButtonSuper* arrow : {c.mBtnLeft, c.mBtnRight})
        arrow->m_CanLongPress = true;
    // Long press and click lead to the same handlers, so each call moves the level by one step
    // whichever way it came.
    c.mBtnLeft->onPress.AddListener([this] { OnBtnLeftClicked(); });
    c.mBtnRight->onPress.AddListener([this] { OnBtnRightClicked(); });
    c.mBtnLeft->OnClick().AddListener([this] { OnBtnLeftClicked(); });
    c.mBtnRight->OnClick().AddListener([this] { OnBtnRightClicked(); });
    c.mOBtnMask->OnClick().AddListener([this] { OnBtnCloseClicked(); });
    c.mBtnTips->OnClick().AddListener([this] { OnBtnTipsClicked(); });
    c.mBtnSweep->OnClick().AddListener([this] { OnBtnSweepClicked(); });
    c.mBtnEnter->OnClick().AddListener([this] { OnBtnEnterClicked(); });
    c.mBtnClose->OnClick().AddListener([this] { OnBtnCloseClicked(); });
}

// A layout built from the holder is flat: it gets one animation node per dungeon, the sweep
// cover on the sweep button, and labels that let taps through.
void UIDungeonInfo::Arrange()
{
    UIDungeonInfoComps& c = Comps;
    // Applies to a layout of either kind whose animation parent is empty. The order of the names
    // matters: OnOpen picks a child by the StageType value minus one, so value 1 lights the first
    // node.
    if (c.mTransAnims->GetTransform().ChildCount() == 0)
    {
        for (const char* name : {"AnimGem", "AnimCoin", "AnimRelic", "AnimTrait"})
            GameObject::CreateUI(name, &c.mTransAnims->GetTransform()).SetActive(false);
    }
    // An authored layout places its own cover and labels, so the rest is for the flat one only.
    if (!BuiltLayout::IsFlat(*c.mBtnSweep, *c.mOBtnMask))
        return;
    BuiltLayout::Stretch(*c.mTransBtnSweepGray, *c.mBtnSweep);
    for (Text* label : {c.mTmpTitle, c.mTmpLevel, c.mTmpCurLevel, c.mTmpTraitMaxStage, c.mTmpTraitMaxDamage, c.mTmpTimes})
        label->SetRaycastTarget(false);
    for (Text* label : c.mTmpRewardsNumList)
        label->SetRaycastTarget(false);
}

// Starts the panel animation, lights the node of this dungeon's type and fills the widgets.
// Without a dungeon it logs and stops before anything that would read the row.
void UIDungeonInfo::OnOpen()
{
    const Cfg::Battle::CfgDungeonEnter* dungeon = cfgDungeonEnter();
    if (dungeon == nullptr)
    {
        Log::Error("UIDungeonInfo: opened without a dungeon");
        return;
    }
    UniWindowHelper::PlayWindowAnim(true, &Comps.mTransPanel->GetTransform());
    Transform& anims = Comps.mTransAnims->GetTransform();
    // StageType value 3 gives child 2. A value of 0 becomes -1 and wraps to a huge unsigned
    // number, so the single upper bound check below rejects it too.
    const std::size_t animIndex = static_cast<std::size_t>(static_cast<int>(dungeon->Type) - 1);
    if (animIndex < anims.ChildCount())
        anims.GetChild(animIndex).GetGameObject().SetActive(true);
    Refresh();
}

void UIDungeonInfo::OnClose()
{
    Transform& anims = Comps.mTransAnims->GetTransform();
    // All nodes go off, not just the one that was lit: OnOpen only switches nodes on, and the next
    // open may be for another dungeon type.
    for (std::size_t i = 0; i < anims.ChildCount(); ++i)
        anims.GetChild(i).GetGameObject().SetActive(false);
}

// Holds the null check for the three steps below, which dereference the row without one of their
// own.
void UIDungeonInfo::Refresh()
{
    if (cfgDungeonEnter() == nullptr)
        return;
    RefreshInfo();
    RefreshLevel();
    RefreshLevelRewards();
}

void UIDungeonInfo::RefreshInfo()
{
    const Cfg::Battle::CfgDungeonEnter& dungeon = *cfgDungeonEnter();
    UIDungeonInfoComps& c = Comps;
    c.mTmpTitle->SetText(L10nHelper::GetLanguage(dungeon.Name));
    Game::SpriteLoadHelper::LoadSprite(*c.mImgFlag, dungeon.FlagPath, false);
    // A key prop without a row leaves the icon's present sprite in place.
    if (const Cfg::Global::CfgProps* key = Prop(dungeon.KeyPropsId))
        Game::SpriteLoadHelper::LoadSprite(*c.mImgKeyIcon, key->Icon, false);
    c.mTmpTimes->SetText(DungeonEntries::Of(dungeon).Text());
}

// Redraws the level area from the stored level and the record. With a record of 12, level 12 shows
// the current-level title and background, disables the right arrow and rules out a sweep; level 11
// shows the plain label and allows one; level 1 hides the left arrow.
void UIDungeonInfo::RefreshLevel()
{
    const Cfg::Battle::CfgDungeonEnter& dungeon = *cfgDungeonEnter();
    UIDungeonInfoComps& c = Comps;
    const bool trait = dungeon.Type == StageType::Trait;
    SetShown(c.mTransNormal, !trait);
    SetShown(c.mTransTrait, trait);
    bool current = false;
    bool first = false;
    bool canSweep = false;
    if (!trait)
    {
        const int selected = SelectedLevel(dungeon);
        c.mTmpCurLevel->SetText(std::to_string(selected));
        c.mTmpLevel->SetText(std::to_string(selected));
        current = selected == RecordLevel(dungeon);
        first = selected == 1;
        canSweep = !current;
    }
    else
    {
        const Game::AccountData& record = *Core()->Data();
        c.mTmpTraitMaxStage->SetText(std::to_string(record.MaxTraitWaveIndex));
        // The localized text is a pattern, and the formatted damage goes into its first
        // placeholder.
        c.mTmpTraitMaxDamage->SetText(Format::Composite(L10nHelper::GetLanguage(TraitDamageTextId),
                                                        {BigIntegerFormatter::AAFormat(record.MaxTraitDamage)}));
        canSweep = record.MaxTraitDamage > 0;
    }
    SetShown(c.mTransCurTitle, current);
    // Each label goes off before it is set on, so what its layout plays on show starts again.
    SetShown(c.mTmpCurLevel, false);
    SetShown(c.mTmpCurLevel, current);
    SetShown(c.mTmpLevel, false);
    SetShown(c.mTmpLevel, !current);
    c.mImgCurBg->SetEnabled(current);
    c.mImgLevelBg->SetEnabled(!current);
    c.mBtnRight->SetInteractable(!current);
    SetShown(c.mBtnLeft, !first);
    RefresBtnSweep(canSweep);
}

// Decides only whether the grey cover shows; the button's interactable state is left alone. The
// cover shows while the secret shop is locked, or when Month is above 0 but no entry is left or
// the level cannot be swept. With the shop unlocked and Month at 0 the button stays uncovered,
// because pressing it then leads to the shop.
void UIDungeonInfo::RefresBtnSweep(bool canSweep)
{
    const DungeonEntries entries = DungeonEntries::Of(*cfgDungeonEnter());
    const bool month = entries.Month > 0;
    SetShown(Comps.mTransBtnSweepGray, SecretShopLocked() || (month && !(entries.CanEnter() && canSweep)));
}

// Takes any number, clamps it, stores it and redraws. For the trait dungeon nothing is stored and
// only the widgets are refreshed.
void UIDungeonInfo::RefreshSelectLevel(int newSelectId)
{
    const Cfg::Battle::CfgDungeonEnter& dungeon = *cfgDungeonEnter();
    bool canSweep = false;
    if (dungeon.Type != StageType::Trait)
    {
        // A record of 0 still leaves level 1 selectable. With a record of 7, a request for 8
        // stores 7 and a request for 0 stores 1.
        const int top = std::max(RecordLevel(dungeon), 1);
        const int stored = newSelectId <= 0 ? 1 : newSelectId > top ? top : newSelectId;
        if (Game::DataMgrStage* stages = Stages())
        {
            switch (dungeon.Type)
            {
                case StageType::Gem: stages->SetSelectGemStageId(stored); break;
                case StageType::Coin: stages->SetSelectCoinStageId(stored); break;
                case StageType::Relic: stages->SetSelectRelicStageId(stored); break;
                default: break;
            }
        }
        canSweep = stored < RecordLevel(dungeon);
    }
    else
    {
        canSweep = Core()->Data()->MaxTraitDamage > 0;
    }
    RefresBtnSweep(canSweep);
    // Has to follow the setters above: this call and the next read the level back through
    // SelectedLevel, not from newSelectId.
    RefreshLevel();
    RefreshLevelRewards();
}

// Does no range check of its own; at level 1 it asks for 0 and RefreshSelectLevel turns that back
// into 1.
void UIDungeonInfo::OnBtnLeftClicked()
{
    if (const Cfg::Battle::CfgDungeonEnter* dungeon = cfgDungeonEnter())
        RefreshSelectLevel(SelectedLevel(*dungeon) - 1);
}

void UIDungeonInfo::OnBtnRightClicked()
{
    if (const Cfg::Battle::CfgDungeonEnter* dungeon = cfgDungeonEnter())
        RefreshSelectLevel(SelectedLevel(*dungeon) + 1);
}

// slot indexes the widget lists directly, so it must lie between 0 and RewardSlots - 1. A prop
// without a row is logged and its slot stays hidden, since the slot is shown only after the lookup
// succeeds.
void UIDungeonInfo::SetReward(int slot, int propsId, const std::string& amount)
{
    UIDungeonInfoComps& c = Comps;
    const Cfg::Global::CfgProps* props = Prop(propsId);
    if (props == nullptr)
    {
        Log::Error(Format::Composite("UIDungeonInfo: reward prop {0} has no row", propsId));
        return;
    }
    SetShown(c.mTransRewardsList[std::size_t(slot)], true);
    Game::SpriteLoadHelper::LoadSprite(*c.mImgRewardsIconList[std::size_t(slot)], props->Icon, false);
    c.mTmpRewardsNumList[std::size_t(slot)]->SetText(amount);
}

void UIDungeonInfo::RefreshLevelRewards()
{
    const Cfg::Battle::CfgDungeonEnter& dungeon = *cfgDungeonEnter();
    UIDungeonInfoComps& c = Comps;
    // Dungeon types fill different numbers of slots, so all are hidden first; otherwise a level
    // with fewer rewards would keep slots from the one shown before.
    for (RectTransform* slot : c.mTransRewardsList)
        SetShown(slot, false);
    const int selected = SelectedLevel(dungeon);
    switch (dungeon.Type)
    {
        case StageType::Gem:
        {
            auto* table = Cfg::Battle::TbGemStage::Instance();
            const Cfg::Battle::CfgGemStage* row = table != nullptr ? table->GetOrDefault(selected) : nullptr;
            if (row == nullptr)
                break;
            SetReward(0, row->ClearReward.DropsId, BigIntegerFormatter::AAFormat(row->ClearReward.Num));
            // Slot 0 holds the main reward, so extra reward k - 1 goes to slot k. With four slots
            // at most three extras appear: a row with five shows its first three.
            for (std::size_t k = 1; k < UIDungeonInfoComps::RewardSlots && k <= row->ClearRewardEx.size(); ++k)
                SetReward(int(k), row->ClearRewardEx[k - 1].Id, BigIntegerFormatter::AAFormat(row->ClearRewardEx[k - 1].Num));
            break;
        }
        case StageType::Coin:
        {
            auto* table = Cfg::Battle::TbGoldStage::Instance();
            const Cfg::Battle::CfgGoldStage* row = table != nullptr ? table->GetOrDefault(selected) : nullptr;
            if (row != nullptr)
                SetReward(0, row->ClearReward.DropsId, BigIntegerFormatter::AAFormat(row->ClearReward.Num));
            break;
        }
        case StageType::Relic:
        {
            // Relic stages have no row per level: one prop serves them all, and the amount is
            // worked out from the selected level.
            if (auto* table = Cfg::Battle::TbRelicStage::Instance())
                SetReward(0, table->Data().DropPropsId, BigIntegerFormatter::AAFormat(table->Data().DropsOfLevel(selected)));
            break;
        }
        case StageType::Trait:
        {
            // The trait reward has no fixed amount to print, so a localized text takes its place.
            if (auto* table = Cfg::Battle::TbTraitStage::Instance())
                SetReward(0, table->Data().DropPropsId, L10nHelper::GetLanguage(TraitRewardTextId));
            break;
        }
        default: break;
    }
}

void UIDungeonInfo::OnBtnTipsClicked()
{
    const Cfg::Battle::CfgDungeonEnter& dungeon = *cfgDungeonEnter();
    Game::ShowComfirmTipsEvent::SendEventMessage(dungeon.Name, dungeon.Desc, std::function<void()>{}, true, false);
}

// Tries the ways in by order of cost: an entry the player already has, then an ad, and last the
// key's shop popup with a no-entry tip.
void UIDungeonInfo::OnBtnEnterClicked()
{
    const Cfg::Battle::CfgDungeonEnter* dungeon = cfgDungeonEnter();
    if (dungeon == nullptr)
        return;
    const DungeonEntries entries = DungeonEntries::Of(*dungeon);
    if (entries.CanEnter())
    {
        EnterDungeon(*dungeon);
        OnBtnCloseClicked();
        return;
    }
    // Without an ad row there is nothing to hand to the prompt, so the case falls through to the
    // no-entry path.
    if (entries.CanEnterByAd() && entries.Ad != nullptr)
    {
        // The cast sets the type under which the pointer is stored in the user data. As this class
        // has two bases, the IAdAction part may also sit at another address than this.
        UniWindowHelper::OpenWindowAsync<UICommAdTip>({static_cast<IAdAction*>(this), entries.Ad});
        OnBtnCloseClicked();
        if (Game::AdjustEventHelp* adjust = Game::AdjustEventHelp::Instance())
        {
            // Only the gem and coin ads are reported; other ad types send no event.
            if (dungeon->AdType == Cfg::AdType::GemStage)
                adjust->AdjustEvent(Cfg::AdjustPointType::T2_toyknight_video_ad_click);
            else if (dungeon->AdType == Cfg::AdType::CoinStage)
                adjust->AdjustEvent(Cfg::AdjustPointType::T2_teacup_video_ad_click);
        }
        return;
    }
    // The popup needs the key's row, but the tip below is sent with or without it.
    if (const Cfg::Global::CfgProps* key = Prop(dungeon->KeyPropsId))
        UniWindowHelper::OpenWindowAsync<UIShopResPop>({key});
    Game::ShowCommonTipsEvent::SendEventMessage(NoEntryTextId);
}

// The window closed when the prompt opened; it works from the dungeon of its user data.
void UIDungeonInfo::OnAdReward(Cfg::AdType)
{
    const Cfg::Battle::CfgDungeonEnter* dungeon = cfgDungeonEnter();
    if (dungeon == nullptr)
        return;
    // The view is counted first, then one key is granted, and then the dungeon is entered
    // directly, without asking DungeonEntries again.
    if (auto* ads = dynamic_cast<Game::DataMgrAd*>(Core()))
        ads->AddAdCount(dungeon->AdType, false);
    Core()->HandlePropsDelta(dungeon->KeyPropsId, BigInteger(1), false, Game::PropsDeltaType::Drop_AdDungeonKey);
    EnterDungeon(*dungeon);
}

// Static, and its callbacks capture plain values instead of the window, because the detail window
// closes while the assets are still loading.
void UIDungeonInfo::EnterDungeon(const Cfg::Battle::CfgDungeonEnter& dungeon)
{
    const StageType type = dungeon.Type;
    const int stageId = type == StageType::Trait ? 1 : SelectedLevel(dungeon);
    auto waiting = UniWindowHelper::OpenWindowAsync<UIWaiting>({0, WaitingSeconds});
    auto enter = [waiting, type, stageId]
    {
        auto closeWaiting = [] { UniWindowHelper::CloseWindow<UIWaiting>(); };
        // The assets may be ready before the waiting window has finished opening. Closing it right
        // away would then come too early, so the close is hung on the end of its opening; the
        // dungeon is entered without waiting for that.
        if (waiting == nullptr || waiting->IsDone())
            closeWaiting();
        else
            waiting->AddCompleted([closeWaiting](AsyncOperationBase&) { closeWaiting(); });
        Battle::EnterDungeonEvent::SendEventMessage(type, stageId);
    };
    Game::AssetMgr* assets = Game::AssetMgr::Instance();
    auto precache = assets != nullptr ? assets->PrecacheStageSceneAssets(type, stageId) : nullptr;
    // With no asset manager or no load operation there is no completion to wait for, so the
    // dungeon is entered at once.
    if (precache == nullptr)
    {
        enter();
        return;
    }
    precache->AddCompleted([enter](AsyncOperationBase&) { enter(); });
}

// Each refusal has its own answer, checked in this order: a locked shop gives the lock reason,
// Month at 0 opens the shop, no entry left and an unsweepable level each give a tip. Only then
// does the window close and the pass get settled.
void UIDungeonInfo::OnBtnSweepClicked()
{
    const Cfg::Battle::CfgDungeonEnter* dungeon = cfgDungeonEnter();
    if (dungeon == nullptr)
        return;
    std::string reason;
    if (SecretShopLocked(&reason))
    {
        Game::ShowCommonTipsEvent::SendEventMessage(reason);
        return;
    }
    const DungeonEntries entries = DungeonEntries::Of(*dungeon);
    if (entries.Month == 0)
    {
        UniWindowHelper::OpenWindowAsync<UISecretShop>({MonthCardTab});
        UniWindowHelper::CloseWindow<UIDungeonInfo>();
        return;
    }
    if (!entries.CanEnter())
    {
        Game::ShowCommonTipsEvent::SendEventMessage(NoEntryTextId);
        return;
    }
    if (!CanSweep(*dungeon))
    {
        Game::ShowCommonTipsEvent::SendEventMessage(NotSweepableTextId);
        return;
    }
    const StageType type = dungeon->Type;
    Game::DataMgrStage* stages = Stages();
    // Closed directly, without the closing animation, so the window is told to go before the
    // result event is sent.
    UniWindowHelper::CloseWindow<UIDungeonInfo>();
    if (stages == nullptr)
        return;
    if (type == StageType::Trait)
    {
        const Game::AccountData& record = *Core()->Data();
        // Wave and damage are copied before the pass is settled, so the event reports the wave
        // that was swept even if the pass changes the record.
        const int wave = record.MaxTraitWaveIndex;
        const BigInteger damage = record.MaxTraitDamage;
        Game::DataMgrStage::DungeonPass pass = stages->PassedDungeonStage(type, wave, damage);
        Battle::QuitDungeonEvent::SendEventMessage(true, type, wave, std::move(pass.Rewards));
        return;
    }
    // Read before the pass for the same reason: the event must name the level that was swept. The
    // damage argument is a default value here, as only the trait branch has one to give.
    const int selected = SelectedLevel(*dungeon);
    Game::DataMgrStage::DungeonPass pass = stages->PassedDungeonStage(type, selected, BigInteger());
    Battle::QuitDungeonEvent::SendEventMessage(true, type, selected, std::move(pass.Rewards));
}

// The window closes in the animation's callback, so it is still open when this returns.
void UIDungeonInfo::OnBtnCloseClicked()
{
    UniWindowHelper::PlayWindowAnim(false, &Comps.mTransPanel->GetTransform(),
                                    [] { UniWindowHelper::CloseWindow<UIDungeonInfo>(); });
}

}  // namespace Ostrand::UI
