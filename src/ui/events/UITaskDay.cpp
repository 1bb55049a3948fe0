/*
 * Fills the daily task cells, runs the countdown to the daily reset and pays the reward of a
 * claimed task. Opening subscribes to AssignmentDailyChange, starts the countdown and calls
 * InitData, which each later change event calls again. FillCell works out a cell's state from the
 * account's counters and wires its three buttons. A click stores its task and cell in curTask and
 * curCell, and GetReward takes them from there, directly or through OnAdReward. The tween and the
 * listeners point back at the window, so closing and destroying both drop them.
 */
#include "ui/events/UITaskDay.h"

#include <algorithm>

#include "config/enums/AdjustPointType.h"
#include "config/output/CfgAdConfig.h"
#include "config/output/CfgAssignmentDay.h"
#include "core/events/GuideTaskEvents.h"
#include "core/events/PropsEvents.h"
#include "core/events/UIControlEvents.h"
#include "core/l10n/L10nHelper.h"
#include "core/reward/DropsExt.h"
#include "core/unlock/SystemUnLockMgr.h"
#include "core/util/TimeHelper.h"
#include "liveops/DataMgrAssignmentDaily.h"
#include "liveops/DataMgrShop.h"
#include "liveops/FamilyRef.h"
#include "platform/Format.h"
#include "platform/GameObject.h"
#include "platform/ICamera.h"
#include "platform/render/Camera.h"
#include "platform/tween/TweenEngine.h"
#include "progression/DataMgrAd.h"
#include "sdk/AdjustEventHelp.h"
#include "sdk/SdkEventHelp.h"
#include "ui/growth/UIPictorialBookTab.h"
#include "ui/shell/UICommAdTip.h"
#include "ui/shell/UniWindowHelper.h"
#include "ui/shop/ShopItemExt.h"
#include "ui/shop/UISecretShop.h"

namespace Ostrand::UI
{

using namespace Platform;
using Cfg::Output::CfgAssignmentDay;

namespace
{

Game::DataMgrAssignmentDaily* Daily()
{
    static Game::FamilyRef<Game::DataMgrAssignmentDaily> ref;
    return ref.WithRecord();
}

bool HasWeekCard()
{
    static Game::FamilyRef<Game::DataMgrShop> ref;
    Game::DataMgrShop* shop = ref.WithRecord();
    return shop != nullptr && shop->IsBuyWeekCard();
}

void Adjust(Cfg::AdjustPointType point)
{
    if (Game::AdjustEventHelp* adjust = Game::AdjustEventHelp::Instance())
    {
        adjust->AdjustEvent(point);
    }
}

// The title text by action type and claim kind; 0 keeps the label's text.
int TitleTextId(const CfgAssignmentDay& row)
{
    // SeeAd and DayTask have one text for both claim kinds. A Dungeon row with StageType Gem gives
    // 451004 by ad and 450005 otherwise; with a stage other than Gem or Coin it gives 0.
    const bool ad = row.ReceiveType == TaskCellState::AdReceive;
    switch (row.TaskActionType)
    {
    case Cfg::TaskActionType::Enemy:
        return ad ? 451001 : 450001;
    case Cfg::TaskActionType::SeeAd:
        return 450002;
    case Cfg::TaskActionType::EnemyWave:
        return ad ? 451002 : 450003;
    case Cfg::TaskActionType::ShopGet:
        return ad ? 451003 : 450004;
    case Cfg::TaskActionType::Dungeon:
        if (row.StageType == Cfg::StageType::Gem)
        {
            return ad ? 451004 : 450005;
        }
        if (row.StageType == Cfg::StageType::Coin)
        {
            return ad ? 451005 : 450006;
        }
        return 0;
    case Cfg::TaskActionType::DayTask:
        return 450007;
    default:
        return 0;
    }
}

}  // namespace

void UITaskDay::OnCreate()
{
    TaskCells::Arrange(Comps);
    normalColor = Color::ParseHtml(TaskCells::NormalFrameColor).value_or(Color::White());
    claimableColor = Color::ParseHtml(TaskCells::ClaimableFrameColor).value_or(Color::White());
    timeLabel.Label = Comps.mTmpTime;
    Comps.mBtnClose->OnClick().AddListener([this] { OnBtnCloseClicked(); });
}

void UITaskDay::OnOpen()
{
    // The list of reported impressions lasts for one opening, so it is emptied here and not in
    // InitData, which runs again at each change event.
    isCalOpen.clear();
    closing = false;
    Comps.mSRectScroll->SetVerticalNormalizedPosition(1);
    eventGroup.RemoveAll();
    eventGroup.Add<Game::AssignmentDailyChange>([this](Game::AssignmentDailyChange&) { InitData(); });
    StartTime();
    InitData();
}

void UITaskDay::OnClose()
{
    eventGroup.RemoveAll();
    StopTime();
    curTask = nullptr;
    curCell = nullptr;
}

void UITaskDay::OnDestroy()
{
    // The tween and the listener capture this, so they are dropped here as well as in OnClose.
    StopTime();
    eventGroup.RemoveAll();
}

void UITaskDay::StopTime()
{
    // Kills by id, not through the handle: StartTime must give its tween the same TimeTweenId or
    // this finds nothing.
    TweenEngine::Current().Kill(TweenId(TimeTweenId));
    timeTween = nullptr;
}

void UITaskDay::StartTime()
{
    StopTime();
    const int seconds = std::max(0, Game::TimeHelper::GetDayInterval());
    // seconds is at least 0, so -1 is a value the countdown cannot hold; Last is set to it before
    // the first Set.
    timeLabel.Last = -1;
    timeLabel.Set(seconds);
    TaskCells::CountdownLabel* label = &timeLabel;
    // Runs from seconds down to 0 in as many seconds, and with linear ease the number falls by one
    // a second: 90 left takes 90 seconds. The callback holds a raw pointer to the member
    // timeLabel, so the tween must end before the window does.
    auto tween = TweenEngine::Current().Value(seconds, 0, double(seconds), [label](int value) { label->Set(value); });
    tween->SetEase(Ease::Linear);
    tween->SetId(TweenId(TimeTweenId));
    tween->OnComplete([this] { OnBtnCloseClicked(); });
    timeTween = tween;
}

void UITaskDay::OnBtnCloseClicked()
{
    // Both the close button and the end of the countdown come here. The flag lets the first call
    // through, so the closing animation starts once; OnOpen lowers it again.
    if (closing)
    {
        return;
    }
    closing = true;
    UniWindowHelper::PlayWindowAnim(false, Comps.mTransroot, [] { UniWindowHelper::CloseWindow<UITaskDay>(); });
}

void UITaskDay::InitData()
{
    Game::DataMgrAssignmentDaily* daily = Daily();
    tasks = daily != nullptr ? daily->GetAssignmentDailyList() : std::vector<const CfgAssignmentDay*>{};
    // The scroll content and the cell list may differ in length, so the smaller count bounds the
    // loop. With 21 cells and 9 tasks, cells 0 to 8 are filled and 9 to 20 are hidden.
    const int n = std::min(int(Comps.mTransContent->GetTransform().ChildCount()),
                           int(Comps.mTaskCellCompsItemList.size()));
    const int shown = std::min(n, int(tasks.size()));
    for (int i = 0; i < n; ++i)
    {
        TaskCellComps& cell = Comps.mTaskCellCompsItemList[size_t(i)];
        // FillCell adds listeners at each refill, so the reset must come first; placed after it,
        // it would act on the freshly wired buttons.
        TaskCells::ResetButtons(cell);
        if (i >= shown)
        {
            cell.mGameObject->GetGameObject().SetActive(false);
            continue;
        }
        cell.mGameObject->GetGameObject().SetActive(true);
        FillCell(cell, *tasks[size_t(i)]);
    }
}

void UITaskDay::FillCell(TaskCellComps& cell, const CfgAssignmentDay& row)
{
    const Game::AccountData* data = Game::DataMgrCore::Instance() != nullptr ? Game::DataMgrCore::Instance()->Data()
                                                                              : nullptr;
    const auto* counters = data != nullptr && data->AssignmentDaily ? &*data->AssignmentDaily : nullptr;
    const auto* receives = data != nullptr && data->AssignmentDailyReceives ? &*data->AssignmentDailyReceives : nullptr;
    const TaskCellState state = TaskCellState::Of(row, counters, receives);
    const bool card = HasWeekCard();
    TaskCells::FillShared(cell, state, row.ReceiveType, row.Reward, card, normalColor, claimableColor);
    cell.mTransvipicon->GetGameObject().SetActive(false);
    cell.mTransweekvipicon->GetGameObject().SetActive(true);
    cell.mTmpcountAdd->GetGameObject().SetActive(false);
    TaskCells::WireRewardTips(cell, row.Reward, Comps.mTransroot);
    if (row.ReceiveType == TaskCellState::AdReceive && state.Claimable())
    {
        for (const auto& [id, point] : {std::pair{FirstAdTaskId, Cfg::AdjustPointType::T2_dailytaskT1_video_ad_imp},
                                       std::pair{SecondAdTaskId, Cfg::AdjustPointType::T2_dailytaskT2_video_ad_imp}})
        {
            // Change events refill the cells while the window stays open, so a reported id is kept
            // in isCalOpen: row 8, claimable at opening, is reported then, and the next refill
            // finds it in the list and skips it.
            if (row.Id == id && std::find(isCalOpen.begin(), isCalOpen.end(), id) == isCalOpen.end())
            {
                Adjust(point);
                isCalOpen.push_back(id);
            }
        }
    }
    // The listeners keep the row's own address, not a place in tasks, which InitData replaces. The
    // cell's address holds as long as mTaskCellCompsItemList does not move its elements.
    const CfgAssignmentDay* task = &row;
    TaskCellComps* at = &cell;
    cell.mBtnad->OnClick().AddListener([this, task, at] { OnAdClicked(*task, *at); });
    cell.mBtnreceive->OnClick().AddListener(
        [this, task, at]
        {
            curTask = task;
            curCell = at;
            GetReward(false);
        });
    cell.mBtnvip->OnClick().AddListener([this, task, at] { OnVipClicked(*task, *at); });
    if (const int text = TitleTextId(row); text != 0)
    {
        cell.mTmptitle->SetText(
            Format::Composite(Game::L10nHelper::GetLanguage(text), {state.ShownProgress(), row.NumRequire}));
    }
}

void UITaskDay::OnAdClicked(const CfgAssignmentDay& row, TaskCellComps& cell)
{
    // OnAdReward gets just the ad type, so the target of the claim is stored before the tip opens.
    curTask = &row;
    curCell = &cell;
    if (row.Id == SecondAdTaskId)
    {
        Adjust(Cfg::AdjustPointType::T2_dailytaskT2_video_ad_click);
    }
    else if (row.Id == FirstAdTaskId)
    {
        Adjust(Cfg::AdjustPointType::T2_dailytaskT1_video_ad_click);
    }
    TaskCells::OpenAdTip(*this, Cfg::AdType::Task);
}

void UITaskDay::OnVipClicked(const CfgAssignmentDay& row, TaskCellComps& cell)
{
    curTask = &row;
    curCell = &cell;
    const Game::AccountData* data = Game::DataMgrCore::Instance() != nullptr ? Game::DataMgrCore::Instance()->Data()
                                                                              : nullptr;
    // The state is worked out afresh at the click, since the counters may have moved since the
    // cell was filled.
    const TaskCellState state =
        TaskCellState::Of(row, data != nullptr && data->AssignmentDaily ? &*data->AssignmentDaily : nullptr,
                          data != nullptr && data->AssignmentDailyReceives ? &*data->AssignmentDailyReceives : nullptr);
    const bool card = HasWeekCard();
    if (state.Claimable() && card)
    {
        GetReward(false);
        return;
    }
    if (state.Vip && !card && TaskCells::SecretShopOpens())
    {
        UniWindowHelper::CloseWindow<UIPictorialBookTab>();
        UniWindowHelper::OpenWindowAsync<UISecretShop>({TaskCells::CardPage});
    }
}

void UITaskDay::OnAdReward(Cfg::AdType) { GetReward(true); }

void UITaskDay::GetReward(bool isAd)
{
    const CfgAssignmentDay* task = curTask;
    TaskCellComps* cell = curCell;
    // Taken and cleared before the claim: a second call without a new click finds a null task and
    // stops below.
    curTask = nullptr;
    curCell = nullptr;
    Game::DataMgrAssignmentDaily* daily = Daily();
    // The claim's answer gates the rest: when it is refused, no sound, report or reward follows.
    if (task == nullptr || daily == nullptr || !daily->ReceiveAssignmentDaily(task->Id))
    {
        return;
    }
    Game::SounndPlayEvent::SendEventMessage(Cfg::SoundType::CommonGetReward, 256, false, nullptr);
    Game::DataMgrAd* ads = TaskCells::Ads();
    const bool removeAd = ads != nullptr && ads->CheckShopRemoveAd();
    if (isAd && ads != nullptr)
    {
        ads->AddAdCount(Cfg::AdType::Task, false);
    }
    if (Game::SdkEventHelp* events = Game::SdkEventHelp::Instance())
    {
        // An ad claim reports 1, or 3 when CheckShopRemoveAd is true; a claim without an ad
        // reports 2.
        events->TaskDay(task->Id, isAd ? (removeAd ? 3 : 1) : 2);
    }
    Vector2 from{};
    if (cell != nullptr)
    {
        cell->mBtnad->SetInteractable(false);
        cell->mBtnreceive->SetInteractable(false);
        cell->mRedPointCompsRedPoint.Hide();
        // The icons start at the ad button whichever button was clicked; without a cell they start
        // from the zero vector.
        from = WorldToScreenPoint(Camera::Main(), cell->mBtnad->GetTransform().Position());
    }
    Game::DropsExt::Handler(task->Reward, task->Reward.Num, Game::PropsDeltaType::Drop_DailyTask);
    if (const Cfg::Global::CfgProps* props = TaskCells::Props(task->Reward))
    {
        Game::FloatItemEvent::SendEventMessage(props->Type, props->Index, from, TaskCells::FlyIcons(task->Reward.Num),
                                               task->Reward.Num, true);
    }
    Game::AssignmentDailyReceiveEvent::SendEventMessage();
}

}  // namespace Ostrand::UI
