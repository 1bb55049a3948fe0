/*
 * Runs the side controls of the main page: the speed-up, the buffs, the offline reward, the timed
 * task, the ranking boards and the buttons that open other windows. CheckSystemUnLock decides
 * which buttons show, and the Ref and Check methods read the saved records, redraw a control and
 * start its countdown. Each countdown carries a tween id, by which a later refresh kills it and,
 * for speed-up and buffs, OnBattleRunSwitch pauses or resumes it. ArrangeSide has to run before
 * the speed-up and buff refreshes, because they use the label, marks and blinks it stores without
 * a null check.
 */
#include "ui/shell/UIMain.h"

#include <optional>
#include <string>
#include <utility>

#include "config/enums/AdjustPointType.h"
#include "config/enums/RankActivity.h"
#include "config/global/CfgCommon.h"
#include "config/output/CfgAdConfig.h"
#include "config/output/CfgAssignmentBoom.h"
#include "config/ranking/CfgTopRankingActivity.h"
#include "core/data/DataMgrCore.h"
#include "core/events/BattleEvents.h"
#include "core/events/ShopEvents.h"
#include "core/events/UIControlEvents.h"
#include "core/l10n/L10nHelper.h"
#include "core/reddot/RedDotMgr.h"
#include "core/unlock/SystemUnLockMgr.h"
#include "core/util/TimeHelper.h"
#include "liveops/AssignmentDiaryMgr.h"
#include "liveops/DataMgrActivity.h"
#include "liveops/DataMgrAssignmentBoom.h"
#include "liveops/DataMgrPassCard.h"
#include "liveops/DataMgrRanking.h"
#include "liveops/FamilyRef.h"
#include "platform/Engine.h"
#include "platform/Format.h"
#include "platform/Log.h"
#include "platform/Task.h"
#include "platform/tween/TweenEngine.h"
#include "progression/DataMgrAd.h"
#include "progression/DataMgrOffline.h"
#include "sdk/AdjustEventHelp.h"
#include "ui/events/UIActivity.h"
#include "ui/events/UIAssignmentBoomDetail.h"
#include "ui/events/UIMail.h"
#include "ui/events/UITopRanking.h"
#include "ui/growth/UIPictorialBook.h"
#include "ui/growth/UIPictorialBookTab.h"
#include "ui/shell/BuiltLayout.h"
#include "ui/shell/FlyChestTrigger.h"
#include "ui/shell/UICommAdTip.h"
#include "ui/shell/UniWindowHelper.h"
#include "ui/shop/UIAdBuffer.h"
#include "ui/shop/UIAutoMergeAdvPack.h"
#include "ui/shop/UIChapterGift.h"
#include "ui/shop/UIFirstCharge.h"
#include "ui/shop/UIOffline.h"
#include "ui/shop/UIOfflineAd.h"
#include "ui/shop/UIPassCard.h"
#include "ui/shop/UISecretShop.h"
#include "ui/shop/UITurntable.h"

namespace Ostrand::UI
{

using namespace Platform;
using UnLockType = Cfg::SystemUnLockType;
using Cfg::AdType;

namespace
{

constexpr const char* SpeedLabel = "X2";
// Both names serve twice: to find marks that a layout brings and to name the ones built here. A
// mark renamed in a layout is no longer found, and a second one gets created under the label.
constexpr const char* IconAdName = "IconAd";
constexpr const char* IconSpeedName = "IconSpeed";
// The comparison is strict: at 60 seconds left a buff icon is still steady, at 59 it blinks.
constexpr int BlinkBelowSeconds = 60;
// Refers to the buff window's own list, so there is one order to keep. The toggles, m_BufferBlinks
// and k_BattleBufferTweenIds are indexed alongside it and have to follow the same order.
constexpr const std::array<AdType, 3>& BufferAdTypes = UIAdBuffer::AdTypes;

// Without a lock manager everything counts as locked, so a control stays hidden until the rules
// can be asked.
bool IsLocked(UnLockType type)
{
    const Game::SystemUnLockMgr* unlocks = Game::SystemUnLockMgr::Instance();
    return unlocks == nullptr || unlocks->CheckSystemIsLocked(type);
}

// Accepts null, so a layout may lack the control. Callers that go on to use the control itself get
// no such cover.
void Show(Component* control, bool shown)
{
    if (control != nullptr)
    {
        control->GetGameObject().SetActive(shown);
    }
}

// May return null when there is no record, so callers check it or rely on a ReadAd that has just
// succeeded.
Game::DataMgrAd* Ads()
{
    static Game::FamilyRef<Game::DataMgrAd> ref;
    return ref.WithRecord();
}

// What the record holds for an ad placement; none without a configuration.
struct AdState
{
    const Cfg::Output::CfgAdConfig* Cfg = nullptr;
    int DayCnt = 0;
    // Zero marks a placement that has not been counted yet, which opens the free first speed-up.
    // For buffs it is the input from which the reward grade is worked out.
    int TotalCnt = 0;
    // Seconds the effect still runs; zero or less means it is not active.
    int Remaining = 0;
};

// A filled result guarantees a configuration: a null Cfg is turned into an empty result, so
// callers use ad->Cfg without a check.
std::optional<AdState> ReadAd(AdType type)
{
    Game::DataMgrAd* ads = Ads();
    AdState state;
    if (ads == nullptr || !ads->GetAd(type, state.Cfg, state.DayCnt, state.TotalCnt, state.Remaining) ||
        state.Cfg == nullptr)
    {
        return std::nullopt;
    }
    return state;
}

// The running effect's seconds left, kept in the record as the countdown runs.
void WriteSeeTime(int adId, int seconds)
{
    // Account data, ad data and the time table may each be absent; the write is then skipped and
    // the countdown carries on.
    Game::DataMgrCore* core = Game::DataMgrCore::Instance();
    Game::AccountData* data = core != nullptr ? core->Data() : nullptr;
    if (data != nullptr && data->AdData && data->AdData->SeeTimes)
    {
        (*data->AdData->SeeTimes)[adId] = seconds;
    }
}

// Whole seconds, on the same scale as the stored AssignmentBoomTaskEndTime it is subtracted from.
int Now()
{
    return static_cast<int>(Game::TimeHelper::GetTimeStamp());
}

GameObject& MakeChild(Transform& parent, const char* name)
{
    GameObject& child = GameObject::CreateUI(name, &parent);
    BuiltLayout::Stretch(*child.GetRectTransform(), parent);
    return child;
}

Image& MakeImageChild(Transform& parent, const char* name)
{
    Image& image = MakeChild(parent, name).AddComponent<Image>();
    // The image is decoration on top of a control; as a raycast target it would take the presses
    // meant for that control.
    image.SetRaycastTarget(false);
    return image;
}

// A missing board hides the button and leaves the texts and badge as they were. A locked system
// hides the button too, but the texts and badge are still filled in, so they are ready when it
// unlocks.
void SetRankingButton(const Game::RankingInfo* info, bool unlocked, UIButtonSuper& button, Text& title, Text& num,
                      Game::RedPointComps& badge, const char* badgeNode, bool renameBadge)
{
    button.GetGameObject().SetActive(info != nullptr && unlocked);
    if (info == nullptr)
    {
        return;
    }
    auto* table = Cfg::Ranking::TbTopRankingActivity::Instance();
    const auto* row = table ? table->GetOrDefault(static_cast<Cfg::RankActivity>(info->Type)) : nullptr;
    title.SetText(row != nullptr ? Game::L10nHelper::GetLanguage(row->Name) : std::string());
    num.SetText(Format::Composite(UIMain::RankNumFormat, {info->RankNum}));
    // The badge takes its name from the board's type, which can differ from one refresh to the
    // next. The rename comes first, so the badge is registered under its current name.
    if (renameBadge && badge.mGameObject != nullptr)
    {
        badge.mGameObject->SetName(Game::RedDotMgr::GetTopRankingTaskPanelRedDotName(info->Type));
    }
    if (Game::RedDotMgr* redDots = Game::RedDotMgr::Instance(); redDots && badge.mGameObject)
    {
        redDots->AddRedDotNodeView(badgeNode, badge.mGameObject);
    }
}

using RankingPair = std::pair<std::optional<Game::RankingInfo>, std::optional<Game::RankingInfo>>;

// Turns the record's pointers into values before the coroutine starts, since they need not outlive
// its waits. A null pointer becomes an empty optional, and OpenTopRanking then sends no request
// for that board.
RankingPair CopyPair(std::pair<const Game::RankingInfo*, const Game::RankingInfo*> pair)
{
    RankingPair copy;
    if (pair.first != nullptr)
    {
        copy.first = *pair.first;
    }
    if (pair.second != nullptr)
    {
        copy.second = *pair.second;
    }
    return copy;
}

// Asks for both boards' details one after the other and opens the ranking window when either
// answered. Runs on by itself: it holds copies of the boards, never the screen.
Task<void> OpenTopRanking(RankingPair infos)
{
    using Details = std::shared_ptr<ProtoBuf::S2CGetRankingDetails>;
    static Game::FamilyRef<Game::DataMgrRanking> ref;
    Details first, second;
    if (infos.first)
    {
        if (Game::DataMgrRanking* ranking = ref.WithRecord())
        {
            first = co_await ranking->RequestRankingDetails(infos.first->Type);
        }
    }
    if (infos.second)
    {
        // The record is asked for again instead of keeping the pointer from the first request,
        // because it may have changed while that request was awaited.
        if (Game::DataMgrRanking* ranking = ref.WithRecord())
        {
            second = co_await ranking->RequestRankingDetails(infos.second->Type);
        }
    }
    if (first || second)
    {
        // One answer is enough to open the window, so either entry of the details pair can be null
        // there.
        UniWindowHelper::OpenWindowAsync<UITopRanking>({infos, std::pair<Details, Details>(first, second)});
    }
}

}  // namespace

// A layout built from the holder has no children under the controls: give the speed-up button its
// label with the ad and speed marks, each buff toggle its blink, and the flying chest its button
// above the other controls. A layout file brings its own.
void UIMain::ArrangeSide()
{
    Transform& speed = Comps.mBtnBattleAccelerate->GetTransform();
    // The search includes inactive children, so a label that a layout keeps hidden is found and
    // not built a second time.
    m_AccelerateLabel = speed.GetGameObject().GetComponentInChildren<Text>(true);
    if (m_AccelerateLabel == nullptr)
    {
        m_AccelerateLabel = &MakeChild(speed, "Label").AddComponent<Text>();
        m_AccelerateLabel->SetRaycastTarget(false);
    }
    Transform& label = m_AccelerateLabel->GetTransform();
    // Fills both members through their addresses, taking a mark found under the label or building
    // a new one. After the loop neither pointer is null.
    for (auto [name, node] : {std::pair{IconAdName, &m_AccelerateIconAd}, std::pair{IconSpeedName, &m_AccelerateIconSpeed}})
    {
        Transform* found = label.Find(name);
        *node = found != nullptr ? &found->GetGameObject() : &MakeImageChild(label, name).GetGameObject();
    }
    m_AccelerateIconSpeed->SetActive(false);

    Toggle* toggles[] = {Comps.mTglAdBufferGoldIcon, Comps.mTglAdBufferAtkIcon, Comps.mTglAdBufferCdIcon};
    // The index pairs each blink with a toggle, so m_BufferBlinks may not hold more entries than
    // the three toggles listed above.
    for (size_t i = 0; i < m_BufferBlinks.size(); ++i)
    {
        GameObject& toggle = toggles[i]->GetGameObject();
        TweenAnimation* blink = toggle.GetComponentInChildren<TweenAnimation>(true);
        if (blink == nullptr)
        {
            Image& image = MakeImageChild(toggle.GetTransform(), "Blink");
            blink = &image.GetGameObject().AddComponent<TweenAnimation>();
            // Fades to 0.2 in half a second and back in another half, without end, so one full
            // blink takes a second.
            blink->AnimationKind = TweenAnimation::Kind::Fade;
            blink->ToAlpha = 0.2f;
            blink->Duration = 0.5;
            blink->AnimationEase = Ease::Linear;
            blink->Loops = -1;
            blink->Loop = LoopType::Yoyo;
        }
        // Blinks found in a layout are switched off as well; RefBattleBufferIcon enables them when
        // a buff is about to run out.
        blink->SetEnabled(false);
        m_BufferBlinks[i] = blink;
    }

    ItemFlyChestComps& chest = Comps.mItemFlyChestCompsItemFlyChest;
    if (chest.mImgChest != nullptr)
    {
        GameObject& node = chest.mImgChest->GetGameObject();
        Button* press = node.GetComponent<Button>();
        if (press == nullptr)
        {
            press = &node.AddComponent<Button>();
            press->SetTargetGraphic(chest.mImgChest);
        }
        // Clearing first keeps one press to one call if the screen is arranged again on the same
        // node.
        press->OnClick().RemoveAllListeners();
        press->OnClick().AddListener(
            [this]
            {
                // Looked up at the moment of the press, since the trigger may not exist when the
                // listener is added.
                if (m_FlyChest)
                {
                    m_FlyChest->OnChestPressed();
                }
            });
        node.SetActive(false);
        // The flight crosses the middle of the screen, above every other control.
        Transform& root = Comps.mGameObject->GetTransform();
        Transform* widget = node.GetTransform().Parent();
        // Moves the wrapper around the chest if there is one, so that its contents travel along.
        // When the chest hangs directly under the root, or has no parent, the chest node itself is
        // moved.
        Transform& flying = widget != nullptr && widget != &root ? *widget : node.GetTransform();
        // Only a node that has not been laid out by a file is placed here; an authored position is
        // left alone.
        if (BuiltLayout::IsFlat(flying, root))
        {
            BuiltLayout::Nest(flying, root, {0.45f, 0.45f}, {0.55f, 0.52f});
            if (&flying != &node.GetTransform())
            {
                BuiltLayout::Stretch(node.GetTransform(), flying);
            }
            // Later siblings are drawn over earlier ones, which puts the chest on top.
            flying.SetAsLastSibling();
        }
    }
}

// Can be called repeatedly, and before the screen is built. Without a lock manager it changes
// nothing. Otherwise it sets titles and visibility, starts the diary when its button is due, and
// ends with the pass card and its one-second timer.
void UIMain::CheckSystemUnLock()
{
    const Game::SystemUnLockMgr* unlocks = Game::SystemUnLockMgr::Instance();
    if (unlocks == nullptr)
    {
        return;
    }
    const auto unlocked = [unlocks](UnLockType type) { return !unlocks->CheckSystemIsLocked(type); };
    // Three systems share the activity button, so one unlocked system is enough to show it and to
    // let the diary start.
    const bool activityShows =
        unlocked(UnLockType::OqiGrowUp) || unlocked(UnLockType::Diary7) || unlocked(UnLockType::GameMarket);
    // The diary's start belongs to the rule, shown or not; the buttons only once the screen is built.
    if (Comps.mGameObject == nullptr)
    {
        StartDiaryWhenShown(activityShows);
        return;
    }
    const std::pair<Text*, UnLockType> titles[] = {
        {Comps.mTmpPassCardTitle, UnLockType::PassCard},           {Comps.mTmpChapterGiftTitle, UnLockType::DogAdvGuide},
        {Comps.mTmpAssignmentDayTitle, UnLockType::DailyIssue},    {Comps.mTmpActivityTitle, UnLockType::Activities},
        {Comps.mTmpOfflineTitle, UnLockType::OfflineReward},       {Comps.mTmpAutoMergeAdvTitle, UnLockType::PremiumMergeCard},
        {Comps.mTmpBlackShopTitle, UnLockType::SecretShop},
    };
    for (const auto& [text, type] : titles)
    {
        text->SetText(unlocks->GetSystemName(type));
    }

    // An owner of the item has no more use for the offer, so its button stays hidden even when
    // unlocked. The data is checked before the count is asked for.
    const Game::DataMgrCore* core = Game::DataMgrCore::Instance();
    const bool ownsAutoMergeAdv = core != nullptr && core->Data() != nullptr &&
                                  core->GetPropsNum(Cfg::PropsType::AutoMergeAdv, 0) > 0;
    Show(Comps.mBtnBlackShop, unlocked(UnLockType::SecretShop));
    Show(Comps.mBtnAutoMergeAdv, unlocked(UnLockType::PremiumMergeCard) && !ownsAutoMergeAdv);
    Show(Comps.mBtnFirstGift, unlocked(UnLockType::FirstCharge));
    Show(Comps.mBtnChapterGift, unlocked(UnLockType::DogAdvGuide));
    Show(Comps.mBtnAssignmentDay, unlocked(UnLockType::DailyQuest) || unlocked(UnLockType::Atlas) ||
                                      unlocked(UnLockType::Turntable));
    const bool blessings = unlocked(UnLockType::BattleBlessings);
    Show(Comps.mBtnAdBuffer, blessings);
    if (blessings)
    {
        RefBattleBufferIcon();
    }
    Show(Comps.mTransBattleAccelerateLock, !unlocked(UnLockType::BattleSpeedX2));
    Show(Comps.mBtnActivity, activityShows);
    StartDiaryWhenShown(activityShows);

    if (!unlocked(UnLockType::PassCard))
    {
        Show(Comps.mBtnPassCard, false);
        Show(Comps.mBtnMail, false);
        CheckBoomHead(false, -1);
        return;
    }
    Game::FamilyRef<Game::DataMgrPassCard> passRef;
    const Game::DataMgrPassCard* pass = passRef.WithRecord();
    // Despite the method's name the value is used as seconds left: it is shown as a duration, and
    // zero or less ends the offer.
    const int remaining = pass != nullptr ? pass->GetPassCardEndTime() : 0;
    if (remaining <= 0)
    {
        Show(Comps.mBtnPassCard, false);
        return;
    }
    Comps.mTmpPassCardTime->SetText(Game::TimeHelper::Seconds2MaxUnit(remaining));
    // A repeated call would otherwise leave the earlier timer running next to the new one, with no
    // handle left to stop it.
    if (_passCardTimer)
    {
        _passCardTimer->Kill();
    }
    _passCardTimer = TweenEngine::Current().DelayedCall(1, [this] { OnPassCardSecond(); }, true);
    _passCardTimer->SetLoops(-1);
    Show(Comps.mBtnPassCard, true);
    Show(Comps.mBtnMail, false);
    CheckBoomHead(false, -1);
}

// Starts the seven-day diary if it has no end time yet and makes sure its manager exists. It
// touches no control, which is why CheckSystemUnLock can call it before the screen is built.
void UIMain::StartDiaryWhenShown(bool activityShows)
{
    Game::FamilyRef<Game::DataMgrActivity> activityRef;
    Game::DataMgrActivity* activity = activityRef.WithRecord();
    if (!activityShows || activity == nullptr)
    {
        return;
    }
    if (activity->GetActivityByDiary7EndTime() == 0)
    {
        Platform::Log::Info(DiaryRestartLog);
        activity->StartActivityByDiary7();
    }
    // The flag is raised before the engine is looked at, so this block is entered once for as long
    // as the flag stays set. The Exists check covers a manager that was created elsewhere.
    if (!isCreateAssignmentDiaryMgr)
    {
        isCreateAssignmentDiaryMgr = true;
        Platform::Engine* engine = Platform::Engine::Current();
        if (engine && !Game::AssignmentDiaryMgr::Exists())
        {
            engine->Singletons().CreateSingleton<Game::AssignmentDiaryMgr>(0);
        }
    }
}

// Reads the remaining time afresh on each tick instead of counting down, so a changed end time
// shows within a second. At zero it hides the button and stops its own timer.
void UIMain::OnPassCardSecond()
{
    Game::FamilyRef<Game::DataMgrPassCard> passRef;
    const Game::DataMgrPassCard* pass = passRef.WithRecord();
    const int remaining = pass != nullptr ? pass->GetPassCardEndTime() : 0;
    Comps.mTmpPassCardTime->SetText(Game::TimeHelper::Seconds2MaxUnit(remaining));
    if (remaining <= 0)
    {
        Show(Comps.mBtnPassCard, false);
        if (_passCardTimer)
        {
            _passCardTimer->Kill();
            _passCardTimer = nullptr;
        }
    }
}

bool UIMain::BattleRunning() const
{
    return m_BattleRunning;
}

// Runs from seconds to 0 in as many seconds, linearly, so the value passed on matches real
// seconds: 90 becomes 45 after 45 seconds. Another easing would make the displayed and saved time
// drift. The id is the handle for killing, pausing and resuming.
TweenHandle UIMain::Countdown(int seconds, const TweenId& id, std::function<void(int)> onStep,
                              std::function<void()> onDone)
{
    TweenHandle tween = TweenEngine::Current().Value(seconds, 0, seconds, std::move(onStep));
    tween->SetEase(Ease::Linear).SetId(id).OnComplete(std::move(onDone));
    // A countdown begun between battles waits at its start until OnBattleRunSwitch plays it, so
    // the effect loses no time outside battle.
    if (!BattleRunning())
    {
        tween->Pause();
    }
    return tween;
}

// Puts the speed-up button in one of three states: disabled without ad data, pressable with the ad
// mark when idle, or disabled with the speed mark and a clock while running. Only the running
// state raises the speed event and starts a countdown.
void UIMain::RefBattleAccelerate()
{
    UIButtonSuper& button = *Comps.mBtnBattleAccelerate;
    m_AccelerateLabel->SetText(SpeedLabel);
    const std::optional<AdState> ad = ReadAd(AdType::BattleSpeedX2);
    if (!ad)
    {
        button.SetInteractable(false);
        return;
    }
    const TweenId id(static_cast<const void*>(&button));
    if (ad->Remaining <= 0)
    {
        button.SetInteractable(true);
        m_AccelerateIconAd->SetActive(true);
        m_AccelerateIconSpeed->SetActive(false);
        return;
    }
    button.SetInteractable(false);
    m_AccelerateIconAd->SetActive(false);
    m_AccelerateIconSpeed->SetActive(true);
    Battle::BattleSpeedChangeEvent::SendEventMessage(true);
    m_AccelerateLabel->SetText(Game::TimeHelper::Seconds2ClockTime(ad->Remaining));
    // The old countdown shares this id. Left alive, it would go on writing its own seconds into
    // the record beside the new one.
    TweenEngine::Current().Kill(id);
    const int adId = ad->Cfg->Id;
    Countdown(
        ad->Remaining, id,
        [this, adId, shown = ad->Remaining](int left) mutable
        {
            // Saved on every step, while the label changes only when the whole second does. The
            // shown value starts at Remaining because that text has just been set.
            WriteSeeTime(adId, left);
            if (left != shown)
            {
                shown = left;
                m_AccelerateLabel->SetText(Game::TimeHelper::Seconds2ClockTime(left));
            }
        },
        [this]
        {
            // Normal speed is announced first; the refresh then reads the record again to put the
            // button back.
            Battle::BattleSpeedChangeEvent::SendEventMessage(false);
            RefBattleAccelerate();
        });
}

void UIMain::OnBtnBattleAccelerateClicked()
{
    const Game::SystemUnLockMgr* unlocks = Game::SystemUnLockMgr::Instance();
    std::string tip;
    int guideIndex = 0;
    // This form of the check also fills in the tip, which tells the player why the speed-up is
    // locked.
    if (unlocks == nullptr || unlocks->CheckSystemIsLocked(UnLockType::BattleSpeedX2, tip, guideIndex))
    {
        Game::ShowCommonTipsEvent::SendEventMessage(tip);
        return;
    }
    const std::optional<AdState> ad = ReadAd(AdType::BattleSpeedX2);
    // The first use can be free: nothing counted so far and a configured allowance of at least 1.
    // It is counted with true, where a watched ad passes false, and no ad window opens.
    if (ad && ad->TotalCnt == 0 && ad->Cfg->AdFirstFreeTime >= 1)
    {
        Ads()->AddAdCount(AdType::BattleSpeedX2, true);
        RefBattleAccelerate();
        return;
    }
    if (Game::AdjustEventHelp* adjust = Game::AdjustEventHelp::Instance())
    {
        adjust->AdjustEvent(Cfg::AdjustPointType::T2_speedxT2_video_ad_click);
    }
    auto* table = Cfg::Output::TbAdConfig::Instance();
    const Cfg::Output::CfgAdConfig* row = table ? table->GetByAdType(AdType::BattleSpeedX2) : nullptr;
    if (row == nullptr)
    {
        Log::Error("UIMain: no ad configuration of BattleSpeedX2");
        return;
    }
    // The cast picks the IAdAction side of this screen, the interface the tip window expects.
    UniWindowHelper::OpenWindowAsync<UICommAdTip>({static_cast<IAdAction*>(this), row});
}

// The order matters: the ad is counted first, so that the save includes it and the refresh finds
// the new running time.
void UIMain::OnBattleSpeedX2AdReward()
{
    if (Game::DataMgrAd* ads = Ads())
    {
        ads->AddAdCount(AdType::BattleSpeedX2, false);
    }
    if (Game::DataMgrCore* core = Game::DataMgrCore::Instance())
    {
        core->SaveData(false);
    }
    RefBattleAccelerate();
}

// Rebuilds all three buffs from the record: toggle, blink, battle bonus, countdown and badge. It
// is also called when a buff runs out, so one ending restarts the countdowns of the others from
// their saved seconds.
void UIMain::RefBattleBufferIcon()
{
    if (IsLocked(UnLockType::BattleBlessings))
    {
        return;
    }
    Game::DataMgrAd* ads = Ads();
    Toggle* toggles[] = {Comps.mTglAdBufferGoldIcon, Comps.mTglAdBufferAtkIcon, Comps.mTglAdBufferCdIcon};
    TweenEngine& tweens = TweenEngine::Current();
    int inactive = 0;
    for (size_t i = 0; i < BufferAdTypes.size(); ++i)
    {
        const AdType type = BufferAdTypes[i];
        const TweenId id(k_BattleBufferTweenIds[i]);
        // Killed before the data is read, so a buff without ad data keeps no old countdown either.
        tweens.Kill(id);
        const std::optional<AdState> ad = ReadAd(type);
        if (!ad)
        {
            continue;
        }
        // ReadAd gives nothing when there is no ad record, so ads is not null past the check
        // above.
        const int free = ads->GetAdBuffFreeCnt();
        // Sets the tick without notifying listeners; this is a display update, not a press by the
        // player.
        toggles[i]->SetIsOnWithoutNotify(ad->Remaining > 0);
        TweenAnimation* blink = m_BufferBlinks[i];
        // Resets the icon to steady and opaque, because a blink stopped halfway would leave it
        // partly faded.
        blink->Pause();
        blink->SetEnabled(false);
        if (Image* image = blink->GetGameObject().GetComponent<Image>())
        {
            image->SetAlpha(1);
        }
        if (ad->Remaining <= 0)
        {
            ++inactive;
            ads->OnBattleBufferEvent(Game::BattleBufferEvent{{}, type, 0});
        }
        else
        {
            // The bonus comes from the grade reached with the total count. With no reward grades,
            // or none reached, it stays 0 and the buff runs without an addition.
            int addition = 0;
            if (!ad->Cfg->AdRewards.empty())
            {
                int currExp = 0;
                const Cfg::GradeReward* grade = nullptr;
                ad->Cfg->GetLvAndExp(ad->TotalCnt, currExp, grade);
                addition = grade != nullptr ? grade->RewardNum : 0;
            }
            ads->OnBattleBufferEvent(Game::BattleBufferEvent{{}, type, addition});
            const int adId = ad->Cfg->Id;
            Countdown(
                ad->Remaining, id,
                [adId, blink](int left)
                {
                    WriteSeeTime(adId, left);
                    // The Enabled check makes the blink start once; without it each later step
                    // would restart the fade from the beginning. A buff that resumes with 30
                    // seconds left blinks from its first step.
                    if (left < BlinkBelowSeconds && !blink->Enabled())
                    {
                        blink->SetEnabled(true);
                        blink->Restart();
                    }
                },
                [this, type]
                {
                    if (Game::DataMgrAd* current = Ads())
                    {
                        current->OnBattleBufferEvent(Game::BattleBufferEvent{{}, type, 0});
                    }
                    RefBattleBufferIcon();
                });
        }
        // The count of inactive buffs carries over between passes, while DayCnt belongs to the
        // current buff. Each pass with ad data sets the badge anew, so the last one decides what
        // remains visible.
        if (inactive >= 1)
        {
            Comps.mRedPointCompsRedPointAdBuffer.Hide();
            if (free >= ad->DayCnt)
            {
                Comps.mRedPointCompsRedPointBuffer.Show(Game::RedDotType::RedDot, false);
            }
            else
            {
                Comps.mRedPointCompsRedPointBuffer.Hide();
            }
        }
        else
        {
            Comps.mRedPointCompsRedPointAdBuffer.Hide();
            Comps.mRedPointCompsRedPointBuffer.Hide();
        }
    }
}

// Remembers the state for countdowns started later and switches the existing ones. The ids must
// equal those used in RefBattleAccelerate and RefBattleBufferIcon. The offline and task timers are
// not listed, so they run on between battles.
void UIMain::OnBattleRunSwitch(bool running)
{
    m_BattleRunning = running;
    TweenEngine& tweens = TweenEngine::Current();
    const auto apply = [&tweens, running](const TweenId& id) { running ? tweens.Play(id) : tweens.Pause(id); };
    apply(TweenId(static_cast<const void*>(Comps.mBtnBattleAccelerate)));
    for (const char* id : k_BattleBufferTweenIds)
    {
        apply(TweenId(id));
    }
}

// Shows the button once enough offline time has gathered. Until then it hides the button and books
// its own next call.
void UIMain::RefOfflineButton()
{
    UIButtonSuper& button = *Comps.mBtnOffline;
    if (IsLocked(UnLockType::OfflineReward))
    {
        button.GetGameObject().SetActive(false);
        return;
    }
    const auto* common = Cfg::Global::TbCommon::Instance();
    const int limit = common != nullptr ? common->Data().OfflineRewardTime : 0;
    Game::FamilyRef<Game::DataMgrOffline> offlineRef;
    const Game::DataMgrOffline* offline = offlineRef.WithRecord();
    const int seconds = offline != nullptr ? offline->GetOfflineTime() : 0;
    const Game::DataMgrCore* core = Game::DataMgrCore::Instance();
    const Game::AccountData* data = core != nullptr ? core->Data() : nullptr;
    const int claims = data != nullptr && data->OfflineData ? data->OfflineData->receiveCnt : 0;
    if (seconds >= limit || claims <= 0)
    {
        // Dropping the override brings back the icon's own sprite.
        Comps.mImgOfflineIcon->SetOverrideSprite(nullptr);
        Comps.mRedPointCompsOfflineRedPoint.Show(Game::RedDotType::RedDot, false);
    }
    const bool shown = seconds >= limit;
    button.GetGameObject().SetActive(shown);
    if (!shown)
    {
        const TweenId id(static_cast<const void*>(&button));
        TweenEngine& tweens = TweenEngine::Current();
        // Repeated refreshes would otherwise pile up delayed calls. With a limit of 600 and 480
        // seconds gathered, one call remains, due in 120 seconds.
        tweens.Kill(id);
        tweens.DelayedCall(limit - seconds, [this] { RefOfflineButton(); }, true)->SetId(id);
    }
}

// Shows the timed task's button with a clock and a shrinking circle, or hides it when no task is
// set or its time is over.
void UIMain::CheckAssignmentTaskBoom()
{
    UIButtonSuper& button = *Comps.mBtnAssignmentBoom;
    const TweenId id(static_cast<const void*>(&button));
    // Comes before the early return, so a countdown from an earlier task cannot go on redrawing a
    // hidden button.
    TweenEngine::Current().Kill(id);
    const Game::DataMgrCore* core = Game::DataMgrCore::Instance();
    const Game::AccountData* data = core != nullptr ? core->Data() : nullptr;
    const int left = data != nullptr ? data->AssignmentBoomTaskEndTime - Now() : 0;
    if (data == nullptr || data->AssignmentBoomTaskStartCfgId <= 0 || left <= 0)
    {
        button.GetGameObject().SetActive(false);
        return;
    }
    Game::FamilyRef<Game::DataMgrAssignmentBoom> boomRef;
    if (Game::DataMgrAssignmentBoom* boom = boomRef.WithRecord())
    {
        boom->RefAssignmentBoomRedPoint();
    }
    auto* table = Cfg::Output::TbAssignmentBoom::Instance();
    const auto* row = table ? table->GetOrDefault(data->AssignmentBoomTaskStartCfgId) : nullptr;
    // A row without a length shows the circle full.
    const float taskTime = row != nullptr && row->TaskTime > 0 ? static_cast<float>(row->TaskTime) : 0.0f;
    const auto show = [this, taskTime](int seconds)
    {
        Comps.mTmpAssignmentBoomTime->SetText(Game::TimeHelper::Seconds2ClockTime(seconds));
        // The circle shows the share of time left: 900 seconds of a 3600-second task fill a
        // quarter.
        Comps.mImgAssignmentBoomCircle->SetFillAmount(taskTime > 0 ? static_cast<float>(seconds) / taskTime : 1.0f);
    };
    button.GetGameObject().SetActive(true);
    show(left);
    // The first value is already drawn by the call above, so shown starts at left and the texts
    // are redrawn only when the second changes.
    TweenHandle tween = TweenEngine::Current().Value(left, 0, left,
                                                     [show, shown = left](int seconds) mutable
                                                     {
                                                         if (seconds != shown)
                                                         {
                                                             shown = seconds;
                                                             show(seconds);
                                                         }
                                                     });
    tween->SetEase(Ease::Linear).SetId(id).OnComplete([this] { Show(Comps.mBtnAssignmentBoom, false); });
}

void UIMain::RefFlyChest()
{
    if (m_FlyChest)
    {
        m_FlyChest->ReCheck();
    }
}

void UIMain::StopFlyChest()
{
    if (m_FlyChest)
    {
        m_FlyChest->Stop();
    }
}

// Each button shows the first board of its pair; the second appears only in the ranking window.
// Without a ranking record both pairs are null, which hides both buttons.
void UIMain::RefreshTopRankingBtn()
{
    static Game::FamilyRef<Game::DataMgrRanking> ref;
    const Game::DataMgrRanking* ranking = ref.WithRecord();
    const auto once = ranking ? ranking->GetCurOnceTopRankingInfo() : std::pair<const Game::RankingInfo*, const Game::RankingInfo*>{};
    const auto loop = ranking ? ranking->GetCurLoopTopRankingInfo() : std::pair<const Game::RankingInfo*, const Game::RankingInfo*>{};
    SetRankingButton(once.first, !IsLocked(UnLockType::OnceRankActivity), *Comps.mBtnTROnce, *Comps.mTmpTROnceTitle,
                     *Comps.mTmpTROnceNum, Comps.mRedPointCompsTROnce, Game::RedDotMgr::TopRankingOnce, false);
    SetRankingButton(loop.first, !IsLocked(UnLockType::LoopRankActivity), *Comps.mBtnTRLoop, *Comps.mTmpTRLoopTitle,
                     *Comps.mTmpTRLoopNum, Comps.mRedPointCompsTRLoop, Game::RedDotMgr::TopRankingLoop, true);
}

void UIMain::OnBtnTROnceClicked()
{
    static Game::FamilyRef<Game::DataMgrRanking> ref;
    if (const Game::DataMgrRanking* ranking = ref.WithRecord())
    {
        // The boards are copied before the request begins, and Forget lets the task run on without
        // this handler waiting for it.
        OpenTopRanking(CopyPair(ranking->GetCurOnceTopRankingInfo())).Forget();
    }
}

void UIMain::OnBtnTRLoopClicked()
{
    static Game::FamilyRef<Game::DataMgrRanking> ref;
    if (const Game::DataMgrRanking* ranking = ref.WithRecord())
    {
        OpenTopRanking(CopyPair(ranking->GetCurLoopTopRankingInfo())).Forget();
    }
}

void UIMain::OnBtnAdBufferClicked()
{
    UniWindowHelper::OpenWindowAsync<UIAdBuffer>();
}

// The badge picks the window: if its ad mark is visible, parents included, the ad version opens,
// otherwise the plain one, which is handed this screen. A change to how the badge is shown
// therefore also changes what a press does.
void UIMain::OnBtnOfflineClicked()
{
    const Game::RedPointComps& badge = Comps.mRedPointCompsOfflineRedPoint;
    const bool adMark = badge.mTransAd != nullptr && badge.mTransAd->GetGameObject().ActiveInHierarchy();
    if (adMark)
    {
        UniWindowHelper::OpenWindowAsync<UIOfflineAd>();
    }
    else
    {
        UniWindowHelper::OpenWindowAsync<UIOffline>({this});
    }
}

void UIMain::OnBtnAssignmentBoomClicked()
{
    UniWindowHelper::OpenWindowAsync<UIAssignmentBoomDetail>();
}

// One button stands for daily quests, atlas and turntable; CheckSystemUnLock shows it as soon as
// one of them is unlocked.
void UIMain::OnBtnAssignmentDayClicked()
{
    UniWindowHelper::OpenWindowAsync<UIPictorialBookTab>();
}

void UIMain::OnBtnIconMapClicked()
{
    UniWindowHelper::OpenWindowAsync<UIPictorialBook>();
}

void UIMain::OnBtnActivityClicked()
{
    UniWindowHelper::OpenWindowAsync<UIActivity>();
}

void UIMain::OnBtnMailClicked()
{
    UniWindowHelper::OpenWindowAsync<UIMail>();
}

void UIMain::OnBtnTurntableClicked()
{
    UniWindowHelper::OpenWindowAsync<UITurntable>();
}

// There is no lock or ownership check here; CheckSystemUnLock keeps the button hidden in both
// cases.
void UIMain::OnBtnAutoMergeAdvClicked()
{
    UniWindowHelper::OpenWindowAsync<UIAutoMergeAdvPack>();
}

void UIMain::OnBtnFirstGiftClicked()
{
    UniWindowHelper::OpenWindowAsync<UIFirstCharge>();
}

void UIMain::OnBtnChapterGiftClicked()
{
    UniWindowHelper::OpenWindowAsync<UIChapterGift>();
}

// Relies on CheckSystemUnLock to hide the button while the shop is locked, as the first gift and
// chapter gift handlers do for theirs.
void UIMain::OnBtnBlackShopClicked()
{
    UniWindowHelper::OpenWindowAsync<UISecretShop>();
}

// The button is hidden by CheckSystemUnLock or OnPassCardSecond once no time is left, so the
// handler does not look at the remaining seconds.
void UIMain::OnBtnPassCardClicked()
{
    UniWindowHelper::OpenWindowAsync<UIPassCard>();
}

}  // namespace Ostrand::UI
