// The running research of the research window: its countdown, its completion at a refresh, and the
// ad, gem, VIP-card and ticket speed-ups. Only the gem speed-up completes a research itself; the
// others move the start time back and leave the completion to the next refresh.

#include <string>

#include "config/enums/AdType.h"
#include "config/enums/AdjustPointType.h"
#include "config/enums/SystemUnLockType.h"
#include "config/global/CfgCommon.h"
#include "config/output/CfgAdConfig.h"
#include "config/research/CfgReSearch.h"
#include "core/data/DataMgrCore.h"
#include "core/events/GrowthEvents.h"
#include "core/events/ShopEvents.h"
#include "core/events/UIControlEvents.h"
#include "core/l10n/L10nHelper.h"
#include "core/unlock/SystemUnLockMgr.h"
#include "core/util/TimeHelper.h"
#include "platform/Format.h"
#include "platform/Log.h"
#include "platform/tween/TweenEngine.h"
#include "progression/DataMgrAd.h"
#include "sdk/AdjustEventHelp.h"
#include "sdk/SdkEventHelp.h"
#include "ui/growth/ReSearchShared.h"
#include "ui/growth/UIReSearch.h"
#include "ui/growth/UIReSearchComplete.h"
#include "ui/growth/UIReSearchTicket.h"
#include "ui/shell/AdPromptFlow.h"
#include "ui/shell/UniWindowHelper.h"
#include "ui/shop/UISecretShop.h"

namespace Ostrand::UI
{

using namespace Platform;
using Game::L10nHelper;
using Game::TimeHelper;

namespace
{

constexpr int AdTextId = 550006;
constexpr int AdFinishTextId = 550005;
constexpr int RunningTitleTextId = 552001;
constexpr int VipShopTab = 2;
constexpr Color White{1, 1, 1, 1};
constexpr Color Red{1, 0, 0, 1};

// Null when the table has no instance. The callers then use 0 for the figure they need, so a
// speed-up moves the start time by nothing.
const Cfg::Global::CfgCommon* Common()
{
    auto* table = Cfg::Global::TbCommon::Instance();
    return table != nullptr ? &table->Data() : nullptr;
}

// Research times are stored as 32-bit unix seconds.
std::int64_t Now32() { return static_cast<std::int32_t>(TimeHelper::GetTimeStamp()); }

// Switches the whole GameObject of the part, and does nothing for a null part.
void SetShown(Component* part, bool shown)
{
    if (part != nullptr)
    {
        part->GetGameObject().SetActive(shown);
    }
}

// Null when there is no data manager or it is not of the ad type, so each caller tests the result.
Game::DataMgrAd* Ads() { return dynamic_cast<Game::DataMgrAd*>(Game::DataMgrCore::Instance()); }

}  // namespace

// Id 0 means that no research is running. A research at its maximum is refused too: level 5 of 5
// gives false, level 4 of 5 gives true.
bool UIReSearch::RunningBelowMax(const Row*& running) const
{
    const Game::AccountData* record = ReSearchRecord();
    auto* table = Cfg::ReSearch::TbReSearch::Instance();
    running = record != nullptr && table != nullptr ? table->GetOrDefault(record->ReSearchIngId) : nullptr;
    if (record == nullptr || record->ReSearchIngId == 0 || running == nullptr)
    {
        Log::Info("研究中id为0");
        return false;
    }
    if (ReSearch()->GetReSearchLevel(running->Id) >= running->MaxLevel)
    {
        Log::Info("已经满级");
        return false;
    }
    return true;
}

// Brings the running panel in line with the record and the clock. There are three outcomes:
// nothing runs and the panel is hidden, the time is up and the research is completed, or time is
// left and the panel is filled and its countdown restarted.
void UIReSearch::CheckIngData()
{
    UIReSearchComps& c = Comps;
    Game::AccountData* record = ReSearchRecord();
    Game::DataMgrReSearch* research = ReSearch();
    auto* table = Cfg::ReSearch::TbReSearch::Instance();
    const Row* running = record != nullptr && table != nullptr ? table->GetOrDefault(record->ReSearchIngId) : nullptr;
    if (record == nullptr || research == nullptr || record->ReSearchIngId == 0 || running == nullptr)
    {
        SetShown(c.mTransing, false);
        return;
    }
    // Set ahead of the check for completion, so the Ref() after a completion starts with the
    // finished research selected.
    _cfgReSearchSelect = running;
    const int level = research->GetReSearchLevel(running->Id);
    // The cost is that of the level being worked on, one above the level reached: at level 2 it is
    // the entry for level 3.
    const std::int64_t duration = research->GetReSearchAdditionTime(running->TimeCost.GetValue(level + 1));
    // With a duration of 600, a start at 1000 and the clock at 1300, 300 seconds are left. A
    // speed-up of 120 moves the start to 880 and leaves 180.
    const std::int64_t left = duration + record->ReSearchIngStarTime - Now32();
    // Exactly 0 counts as finished, and so does a negative value, which arises when a speed-up is
    // longer than the time left or the research ended while nobody looked.
    if (left <= 0)
    {
        SetShown(c.mTransing, false);
        const int id = running->Id;
        // The level goes up before the completion window opens, because that window reads the
        // current level. `level` still holds the old value, so level + 1 is the one reported.
        research->AddReSearchLevel(id);
        if (Game::SdkEventHelp* events = Game::SdkEventHelp::Instance())
        {
            events->ResearchComplete(id, level + 1, 2);
        }
        UniWindowHelper::OpenWindowAsync<UIReSearchComplete>(Platform::UserData{id});
        Ref();
        return;
    }
    const Cfg::Global::CfgCommon* common = Common();
    const std::int32_t adSeconds = common != nullptr ? common->ReSearchSpeedAd : 0;
    _tbCommonReSearchSpeedGem = GetResearchGem(left, common != nullptr ? common->ReSearchSpeedGem : 0);

    const Cfg::Output::CfgAdConfig* ad = nullptr;
    int seen = 0, total = 0, nextTime = 0;
    if (Game::DataMgrAd* ads = Ads(); ads != nullptr && ads->GetAd(Cfg::AdType::ReSearch, ad, seen, total, nextTime) &&
                                      ad != nullptr)
    {
        // Views left, not views used: with a limit of 5 and 2 seen, the label reads (3/5). At 0
        // the button stays visible but cannot be pressed.
        const int remaining = ad->AdTimesLimit - seen;
        // When one ad covers all the time left, the text says so instead of naming a time. With
        // 1800 seconds per ad, 1801 left still shows the time and 1800 left shows the finishing
        // text.
        c.mTmpbtnSeeAd->SetText(left > adSeconds ? Format::Composite(L10nHelper::GetLanguage(AdTextId),
                                                                     {TimeHelper::Seconds2MaxUnit(adSeconds)})
                                                 : L10nHelper::GetLanguage(AdFinishTextId));
        c.mTmpbtnAdNum->SetText(Format::Composite("({0}/{1})", {remaining, ad->AdTimesLimit}));
        c.mBtnseeAd->SetInteractable(remaining > 0);
        if (remaining > 0)
        {
            if (Game::AdjustEventHelp* adjust = Game::AdjustEventHelp::Instance())
            {
                adjust->AdjustEvent(Cfg::AdjustPointType::T2_completeresearch_video_ad_imp);
            }
        }
    }
    ShowGemPrice();
    const std::string title =
        Format::Composite(L10nHelper::GetLanguage(RunningTitleTextId), {L10nHelper::GetLanguage(running->TitleId)});
    c.mTmpingTitle->SetText(title);
    c.mTmpingTime->SetText(TimeHelper::Seconds2ClockTime(left));
    SetShown(c.mTransing, true);
    // A refresh can come while a countdown is running. Without this kill, the old chain would go
    // on beside the new one with outdated seconds.
    TweenEngine::Current().Kill(TweenId(c.mTransing));
    StartCountdown(title, left, 0);
}

void UIReSearch::ShowGemPrice()
{
    Comps.mTmpbtngemNum->SetText(Format::Composite("{0}", {_tbCommonReSearchSpeedGem}));
    // Holding exactly the price is enough: at a price of 20, 20 gems show white and 19 show red.
    Comps.mTmpbtngemNum->SetColor(HeldOf(Cfg::PropsType::Gem) >= BigInteger(_tbCommonReSearchSpeedGem) ? White : Red);
}

// One step a second: the dots turn, the seconds of this countdown go down, and at zero a refresh
// asks the clock whether the research is really due.
void UIReSearch::StartCountdown(std::string title, std::int64_t seconds, int dot)
{
    // The step works on its own copies of title, seconds and dot, so a changed start time shows
    // only after a new countdown begins. It also holds a plain `this`, so the tween must be killed
    // before the window goes away.
    TweenEngine::Current()
        .DelayedCall(
            1.0,
            [this, title, seconds, dot]() mutable
            {
                // The index arrives here as 4 after the three dots were shown and goes back to 0,
                // which keeps the lookup in _dots within its four entries.
                if (dot > 3)
                {
                    dot = 0;
                }
                Comps.mTmpingTitle->SetText(title + _dots[static_cast<size_t>(dot)]);
                ++dot;
                --seconds;
                const Cfg::Global::CfgCommon* common = Common();
                // Recomputed at each step so that the price shown, and charged by the gem button,
                // falls with the time left.
                _tbCommonReSearchSpeedGem = GetResearchGem(seconds, common != nullptr ? common->ReSearchSpeedGem : 0);
                ShowGemPrice();
                Comps.mTmpingTime->SetText(TimeHelper::Seconds2ClockTime(seconds));
                // Starting from 3, the steps show 2, 1 and 0. The last one schedules nothing more
                // and leaves it to the refresh to start a new countdown if time is still left.
                if (seconds <= 0)
                {
                    Ref();
                }
                else
                {
                    StartCountdown(title, seconds, dot);
                }
            },
            true)
        ->SetId(TweenId(Comps.mTransing));
}

// Sets the button to one of three states: no card (grey, with the skip time), card ready (skip
// time) or card cooling down (a running clock). Everything is first set as if no cooldown ran, and
// the last part changes that only for a held card that is still cooling.
void UIReSearch::RefVipBtnStatue()
{
    UIReSearchComps& c = Comps;
    // Must come before the early return, or an old cooldown loop would keep ticking after the card
    // has gone or become ready.
    if (_vipTimeTween)
    {
        _vipTimeTween->Kill();
        _vipTimeTween.reset();
    }
    const bool has = HasVipCard();
    const Cfg::Global::CfgCommon* common = Common();
    SetShown(c.mTransvipGray, !has);
    c.mTmpvipNormal->SetText("跳过\n" + TimeHelper::Seconds2MaxUnit(common != nullptr ? common->ResearchVipSpeedSecond : 0));
    SetShown(c.mTmpvipNormal, true);
    SetShown(c.mTmpvipTime, false);
    const Game::AccountData* record = ReSearchRecord();
    const std::int64_t cooling = record != nullptr ? record->ReSearchVipCdTime - Now32() : 0;
    if (!has || cooling <= 0)
    {
        return;
    }
    SetShown(c.mTmpvipNormal, false);
    SetShown(c.mTmpvipTime, true);
    // Shared between the repeats of the callback, so the count carries on from one step to the
    // next.
    auto count = std::make_shared<int>(static_cast<int>(cooling));
    c.mTmpvipTime->SetText(TimeHelper::Seconds2ClockTime(*count));
    _vipTimeTween = TweenEngine::Current().DelayedCall(
        1.0,
        [this, count]
        {
            // Zero stays on screen for one step before the state is worked out afresh: a count of
            // 2 shows 1, then 0, and the third step refreshes.
            if (*count <= 0)
            {
                RefVipBtnStatue();
                return;
            }
            --*count;
            Comps.mTmpvipTime->SetText(TimeHelper::Seconds2ClockTime(*count));
        },
        true);
    // Repeats without end, so only a kill through _vipTimeTween stops it.
    _vipTimeTween->SetLoops(-1);
}

void UIReSearch::OnBtnseeAdClicked()
{
    const Row* running = nullptr;
    if (!RunningBelowMax(running))
    {
        return;
    }
    if (Game::AdjustEventHelp* adjust = Game::AdjustEventHelp::Instance())
    {
        adjust->AdjustEvent(Cfg::AdjustPointType::T2_completeresearch_video_ad_click);
    }
    // RemoveAd grants the reward at once, with no video. For other answers the reward comes later,
    // through OnSdkAdRewarded, if it comes at all.
    if (RequestRewardedVideo(ADPOS_REWARD_KEY) == AdRequest::RemoveAd)
    {
        GetReward();
    }
}

void UIReSearch::OnSdkAdRewarded(const std::string& position)
{
    if (position == ADPOS_REWARD_KEY)
    {
        GetReward();
    }
}

void UIReSearch::GetReward()
{
    Game::AccountData* record = ReSearchRecord();
    if (record == nullptr)
    {
        return;
    }
    if (Game::DataMgrAd* ads = Ads())
    {
        // Counted before Ref(), so the refresh can already show one view fewer.
        ads->AddAdCount(Cfg::AdType::ReSearch, false);
    }
    Game::AdRewardEvent::SendEventMessage(Cfg::AdType::ReSearch);
    const Cfg::Global::CfgCommon* common = Common();
    // Moving the start back by N seconds takes N off the time left. The research is not completed
    // here, even if that goes below zero.
    record->ReSearchIngStarTime -= common != nullptr ? common->ReSearchSpeedAd : 0;
    Ref();
    Log::Info("广告加速");
}

void UIReSearch::OnBtngemClicked()
{
    const Row* running = nullptr;
    if (!RunningBelowMax(running))
    {
        return;
    }
    // Taken from the cached price, the one last shown on the button, and not worked out again from
    // the clock.
    const BigInteger price(_tbCommonReSearchSpeedGem);
    if (HeldOf(Cfg::PropsType::Gem) < price)
    {
        Log::Info("钻石不够");
        return;
    }
    Game::DataMgrReSearch* research = ReSearch();
    const int id = running->Id;
    const int level = research->GetReSearchLevel(id);
    // Payment comes before the level. If the deduction is refused, nothing has changed and the
    // research simply runs on.
    if (!Game::DataMgrCore::Instance()->HandlePropsDelta(Cfg::PropsType::Gem, -price, 0, false,
                                                         Game::PropsDeltaType::Cost_ResearchSpeedUp))
    {
        return;
    }
    research->AddReSearchLevel(id);
    UniWindowHelper::OpenWindowAsync<UIReSearchComplete>(Platform::UserData{id});
    if (Game::SdkEventHelp* events = Game::SdkEventHelp::Instance())
    {
        events->ResearchComplete(id, level + 1, 4);
    }
    Ref();
    Log::Info("钻石加速");
}

// The checks run from general to specific: shop locked, no card, nothing to speed up, still
// cooling. The first that applies ends the click, so a player without a card is sent to the shop
// even when no research is running.
void UIReSearch::OnBtnVipClicked()
{
    if (const Game::SystemUnLockMgr* unlocks = Game::SystemUnLockMgr::Instance())
    {
        std::string tip;
        int guide = 0;
        if (unlocks->CheckSystemIsLocked(Cfg::SystemUnLockType::SecretShop, tip, guide))
        {
            Game::ShowCommonTipsEvent::SendEventMessage(tip);
            return;
        }
    }
    if (!HasVipCard())
    {
        UniWindowHelper::CloseWindow<UIReSearch>();
        UniWindowHelper::OpenWindowAsync<UISecretShop>(Platform::UserData{VipShopTab});
        return;
    }
    const Row* running = nullptr;
    if (!RunningBelowMax(running))
    {
        return;
    }
    Game::AccountData* record = ReSearchRecord();
    const std::int64_t now = Now32();
    // The card works again from the very second the cooldown ends: with an end at 5000, a click at
    // 4999 is refused and one at 5000 goes through.
    if (now < record->ReSearchVipCdTime)
    {
        Log::Info("倒计时中");
        return;
    }
    const Cfg::Global::CfgCommon* common = Common();
    record->ReSearchIngStarTime -= common != nullptr ? common->ResearchVipSpeedSecond : 0;
    // The cooldown counts from this use, not from the end of the previous one.
    record->ReSearchVipCdTime = static_cast<int>(now + (common != nullptr ? common->ResearchVipSpeedCd : 0));
    // The record is saved with both new times before the event goes out, so listeners find the
    // final state.
    Game::DataMgrCore::Instance()->SaveData(false);
    Game::ReSearchSpeedEvent::SendEventMessage();
}

void UIReSearch::OnBtnTicketClicked()
{
    const Row* running = nullptr;
    // Only the guard's answer matters here: the ticket window is opened without user data, so the
    // running research is not handed to it.
    if (RunningBelowMax(running))
    {
        UniWindowHelper::OpenWindowAsync<UIReSearchTicket>();
    }
}

}  // namespace Ostrand::UI
