/*
 * Shows the hub's entries and counts the timed ones down. Button listeners and red dots are hooked
 * up in OnCreate, so reopening does not stack them; OnOpen then decides from the feature locks and
 * end times which entries are visible, and starts one tween per running activity. m_Countdowns
 * holds those tweens and m_Shown the number last written to each label, both indexed by Slot. The
 * tween callbacks hold raw pointers into the window, which is why OnOpen, OnClose and OnDestroy
 * all go through StopCountdowns.
 */
#include "ui/events/UIActivity.h"

#include "core/data/DataMgrCore.h"
#include "core/reddot/RedDotMgr.h"
#include "core/unlock/SystemUnLockMgr.h"
#include "core/util/TimeHelper.h"
#include "liveops/DataMgrActivity.h"
#include "liveops/DataMgrTotalRecharge.h"
#include "liveops/FamilyRef.h"
#include "minigames/DataMgrGameMarket.h"
#include "minigames/GameMarketMgr.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/tween/TweenEngine.h"
#include "ui/shell/UniWindowHelper.h"

namespace Ostrand::UI
{

using namespace Platform;

namespace
{

void Show(ItemSubActivityComps& entry, bool shown)
{
    if (entry.mGameObject != nullptr)
    {
        entry.mGameObject->GetGameObject().SetActive(shown);
    }
}

// A missing unlock manager counts as locked, so entries stay hidden while the locks cannot be
// read.
bool Locked(Cfg::SystemUnLockType type)
{
    const Game::SystemUnLockMgr* unlocks = Game::SystemUnLockMgr::Instance();
    return unlocks == nullptr || unlocks->CheckSystemIsLocked(type);
}

// Each F gets its own static FamilyRef on first use. OnOpen treats a null result as an activity
// that is not running.
template <class F>
F* Family()
{
    static Game::FamilyRef<F> ref;
    return ref.WithRecord();
}

}  // namespace

void UIActivity::OnCreate()
{
    Comps.mItemSubActivityCompsOqi.mBtnGo->OnClick().AddListener([] { UniWindowHelper::OpenWindowAsync(GrowUpWindow); });
    Comps.mItemSubActivityCompsDiary.mBtnGo->OnClick().AddListener([] { UniWindowHelper::OpenWindowAsync(DiaryWindow); });
    Comps.mItemSubActivityCompsMarket.mBtnGo->OnClick().AddListener([this] { OnBtnActivityMarketClicked(); });
    Comps.mItemSubActivityCompsTotalRecharge.mBtnGo->OnClick().AddListener(
        [] { UniWindowHelper::OpenWindowAsync(TotalRechargeWindow); });
    AddRed();
    Comps.mBtnClose->OnClick().AddListener([this] { UniWindowHelper::CloseWindow(WindowName()); });
}

void UIActivity::OnOpen()
{
    // StartCountdown overwrites its slot without killing what was there, so tweens from an earlier
    // opening must go first; otherwise an old one would keep writing to the same label.
    StopCountdowns();
    UniWindowHelper::PlayWindowAnim(true, Comps.mTransroot);

    Show(Comps.mItemSubActivityCompsOqi, !Locked(Cfg::SystemUnLockType::OqiGrowUp));

    auto* activity = Family<Game::DataMgrActivity>();
    if (Locked(Cfg::SystemUnLockType::Diary7) || activity == nullptr)
    {
        Show(Comps.mItemSubActivityCompsDiary, false);
    }
    else
    {
        // This getter's value is used directly as the seconds left, while the two getters below
        // give end timestamps from which the current time is subtracted.
        StartCountdown(DiarySlot, Comps.mItemSubActivityCompsDiary, activity->GetActivityByDiary7EndTime());
    }

    const auto now = static_cast<std::int32_t>(Game::TimeHelper::GetTimeStamp());
    auto* market = Family<Game::DataMgrGameMarket>();
    const auto marketEnd = static_cast<std::int32_t>(market != nullptr ? market->GetActivityMarketEndTimeStamp() : 0);
    // A missing manager also arrives here as 0. An end time already past gets through this test
    // but leaves a negative remainder, which StartCountdown hides: end 1000 at now 1060 gives -60.
    if (Locked(Cfg::SystemUnLockType::GameMarket) || marketEnd <= 0)
    {
        Show(Comps.mItemSubActivityCompsMarket, false);
    }
    else
    {
        StartCountdown(MarketSlot, Comps.mItemSubActivityCompsMarket, marketEnd - now);
    }

    auto* recharge = Family<Game::DataMgrTotalRecharge>();
    const auto rechargeEnd =
        static_cast<std::int32_t>(recharge != nullptr ? recharge->GetActivityTotalRechargeEndTimeStamp() : 0);
    if (Locked(Cfg::SystemUnLockType::TotalRecharge) || rechargeEnd <= 0)
    {
        Show(Comps.mItemSubActivityCompsTotalRecharge, false);
    }
    else
    {
        StartCountdown(RechargeSlot, Comps.mItemSubActivityCompsTotalRecharge, rechargeEnd - now);
    }
}

void UIActivity::OnClose()
{
    StopCountdowns();
}

void UIActivity::OnDestroy()
{
    StopCountdowns();
    SubRed();
}

int UIActivity::RunningCountdowns() const
{
    int n = 0;
    for (const TweenHandle& tween : m_Countdowns)
    {
        // A finished tween leaves its handle in the slot, so a set handle alone does not mean a
        // running countdown.
        n += tween && tween->IsActive() ? 1 : 0;
    }
    return n;
}

void UIActivity::AddRed()
{
    Game::RedDotMgr* dots = Game::RedDotMgr::Instance();
    if (dots == nullptr)
    {
        return;
    }
    dots->AddRedDotNodeView(Game::RedDotMgr::ActivityDiary7, Comps.mItemSubActivityCompsDiary.mRedPointCompsItemRedPoint.mGameObject);
    dots->AddRedDotNodeView(Game::RedDotMgr::ActivityOqiGrowUp, Comps.mItemSubActivityCompsOqi.mRedPointCompsItemRedPoint.mGameObject);
    dots->AddRedDotNodeView(Game::RedDotMgr::ActivityMarket, Comps.mItemSubActivityCompsMarket.mRedPointCompsItemRedPoint.mGameObject);
    dots->AddRedDotNodeView(Game::RedDotMgr::ActivityTotalRecharge,
                            Comps.mItemSubActivityCompsTotalRecharge.mRedPointCompsItemRedPoint.mGameObject);
}

// Undoes AddRed by node key. A node added there needs its removal here too.
void UIActivity::SubRed()
{
    Game::RedDotMgr* dots = Game::RedDotMgr::Instance();
    if (dots == nullptr)
    {
        return;
    }
    dots->RemoveRedDotView(Game::RedDotMgr::ActivityDiary7);
    dots->RemoveRedDotView(Game::RedDotMgr::ActivityOqiGrowUp);
    dots->RemoveRedDotView(Game::RedDotMgr::ActivityMarket);
    dots->RemoveRedDotView(Game::RedDotMgr::ActivityTotalRecharge);
}

void UIActivity::StopCountdowns()
{
    for (TweenHandle& tween : m_Countdowns)
    {
        if (tween)
        {
            tween->Kill();
            tween = nullptr;
        }
    }
}

void UIActivity::StartCountdown(Slot slot, ItemSubActivityComps& entry, int remaining)
{
    if (remaining <= 0)
    {
        Show(entry, false);
        return;
    }
    Show(entry, true);
    entry.mTmptime->SetText(Game::TimeHelper::Seconds2MaxUnit2(remaining));
    // Stored before the tween starts, so a first step still at `remaining` does not write the same
    // text again.
    m_Shown[slot] = remaining;
    // Both pointers aim at members of this window and are used long after this call returns, so
    // `entry` must be one of the entries in Comps and not a local copy.
    ItemSubActivityComps* at = &entry;
    int* shown = &m_Shown[slot];
    // Running from `remaining` to 0 over that many seconds with a linear ease drops the value by
    // one a second: starting at 90, it reads about 60 after 30 seconds. Another ease would put the
    // label out of step with the clock.
    TweenHandle tween = TweenEngine::Current().Value(remaining, 0, double(remaining),
                                                     [at, shown](int value)
                                                     {
                                                         // A label is written only when its number changes.
                                                         if (value != *shown)
                                                         {
                                                             *shown = value;
                                                             at->mTmptime->SetText(Game::TimeHelper::Seconds2MaxUnit2(value));
                                                         }
                                                     });
    tween->SetEase(Ease::Linear);
    tween->OnComplete([at] { Show(*at, false); });
    m_Countdowns[slot] = tween;
}

// Enters through the manager instead of opening a window by name as the other entries do. Without
// a manager the tap only logs.
void UIActivity::OnBtnActivityMarketClicked()
{
    if (GameMarket::GameMarketMgr* mgr = GameMarket::GameMarketMgr::Instance())
    {
        mgr->Enter();
    }
    else
    {
        Log::Error("UIActivity: no market to enter");
    }
}

}  // namespace Ostrand::UI
