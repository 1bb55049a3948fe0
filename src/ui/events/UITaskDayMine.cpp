/*
 * Shows the mine's task list in the shared task cells, claims tasks and adds the mine's bonus to
 * ore-cube rewards. InitData reads the list into tasks, and FillCell wires buttons that lead
 * through Pick, which stores a row and a cell index. GetReward uses up that pair, straight from a
 * click or through OnAdReward. The claim can change tasks while GetReward runs, so the picked row
 * is compared with the one now at its index before the cell is touched. OnOpen sets up the change
 * listener and the countdown tween, and OnClose takes both down.
 */
#include "ui/events/UITaskDayMine.h"

#include <algorithm>

#include "config/global/CfgProps.h"
#include "config/output/CfgAssignmentDayMine.h"
#include "core/data/DataMgrCore.h"
#include "core/events/MineEvents.h"
#include "core/events/PropsEvents.h"
#include "core/events/UIControlEvents.h"
#include "core/l10n/L10nHelper.h"
#include "core/reward/DropsExt.h"
#include "core/util/TimeHelper.h"
#include "liveops/DataMgrAssignmentMineDaily.h"
#include "liveops/DataMgrShop.h"
#include "liveops/FamilyRef.h"
#include "minigames/DataMgrMine.h"
#include "platform/Format.h"
#include "platform/GameObject.h"
#include "platform/ICamera.h"
#include "platform/render/Camera.h"
#include "platform/tween/TweenEngine.h"
#include "progression/DataMgrAd.h"
#include "ui/minigames/UIMineGame.h"
#include "ui/shell/UniWindowHelper.h"
#include "ui/shop/UISecretShop.h"

namespace Ostrand::UI
{

using namespace Platform;
using Cfg::Output::CfgAssignmentDayMine;

namespace
{

Game::DataMgrAssignmentMineDaily* MineDaily()
{
    static Game::FamilyRef<Game::DataMgrAssignmentMineDaily> ref;
    return ref.WithRecord();
}

bool HasVipCard()
{
    static Game::FamilyRef<Game::DataMgrShop> ref;
    const Game::DataMgrShop* shop = ref.WithRecord();
    return shop != nullptr && shop->IsBuyVipCard();
}

TaskCellState StateOf(const CfgAssignmentDayMine& row)
{
    // Both the filling and the card click judge a row through here; a missing core, account or
    // record is passed on as null.
    const Game::DataMgrCore* core = Game::DataMgrCore::Instance();
    const Game::AccountData* data = core != nullptr ? core->Data() : nullptr;
    return TaskCellState::Of(row, data != nullptr && data->AssignmentMineDaily ? &*data->AssignmentMineDaily : nullptr,
                             data != nullptr && data->AssignmentMineDailyReceives ? &*data->AssignmentMineDailyReceives
                                                                                  : nullptr);
}

// The amount an ore-cube reward pays with the mine's bonus; other rewards pay their own amount.
BigInteger PaidAmount(const Cfg::Drops& reward)
{
    // FillCell uses the result for the bonus label and GetReward for the payment, so the two
    // follow one rule. If the mine turns 100 cubes into 120, the label reads +20 and 120 are paid.
    // Without a mine record the base amount stands.
    const Cfg::Global::CfgProps* props = TaskCells::Props(reward);
    if (props == nullptr || props->Type != Cfg::PropsType::OreCube)
    {
        return reward.Num;
    }
    static Game::FamilyRef<Game::DataMgrMine> ref;
    const Game::DataMgrMine* mine = ref.WithRecord();
    const int base = static_cast<int>(reward.Num.ToInt64());
    return BigInteger(mine != nullptr ? mine->GetMineAdditionOreCube(base) : base);
}

}  // namespace

void UITaskDayMine::OnCreate()
{
    TaskCells::Arrange(Comps);
    normalColor = Color::ParseHtml(TaskCells::NormalFrameColor).value_or(Color::White());
    claimableColor = Color::ParseHtml(TaskCells::ClaimableFrameColor).value_or(Color::White());
    timeLabel.Label = Comps.mTmpTime;
    Comps.mBtnClose->OnClick().AddListener([this] { OnBtnCloseClicked(); });
}

void UITaskDayMine::OnOpen()
{
    eventGroup.RemoveAll();
    eventGroup.Add<Game::AssignmentMineDailyChange>([this](Game::AssignmentMineDailyChange&) { InitData(); });
    StartTime();
    InitData();
}

void UITaskDayMine::OnClose()
{
    eventGroup.RemoveAll();
    CloseTime();
    curTask = nullptr;
    curCellIndex = -1;
}

void UITaskDayMine::OnDestroy()
{
    eventGroup.RemoveAll();
    // When OnClose has run already, the null handle makes this second call do nothing.
    CloseTime();
}

void UITaskDayMine::CloseTime()
{
    if (timeTween)
    {
        // This tween is given no id, so the handle is the way to reach it; clearing the handle
        // lets CloseTime be called again.
        timeTween->Kill();
        timeTween = nullptr;
    }
}

void UITaskDayMine::StartTime()
{
    CloseTime();
    const int seconds = std::max(0, Game::TimeHelper::GetDayInterval());
    timeLabel.Last = -1;
    timeLabel.Set(seconds);
    TaskCells::CountdownLabel* label = &timeLabel;
    auto tween = TweenEngine::Current().Value(seconds, 0, double(seconds), [label](int value) { label->Set(value); });
    tween->SetEase(Ease::Linear);
    // The end of the countdown closes the window just as the button does. The callback captures
    // this, which is why OnClose and OnDestroy both kill the tween.
    tween->OnComplete([this] { OnBtnCloseClicked(); });
    timeTween = tween;
}

void UITaskDayMine::OnBtnCloseClicked() { UniWindowHelper::CloseWindow<UITaskDayMine>(); }

void UITaskDayMine::InitData()
{
    Game::DataMgrAssignmentMineDaily* daily = MineDaily();
    tasks = daily != nullptr ? daily->GetAssignmentMineDailyList() : std::vector<const CfgAssignmentDayMine*>{};
    // Cells past the smaller of the two counts are left alone; of the rest, those without a task
    // are hidden. With 21 cells and 6 tasks, 6 are filled and 15 hidden.
    const int n = std::min(int(Comps.mTransContent->GetTransform().ChildCount()),
                           int(Comps.mTaskCellCompsItemList.size()));
    const int shown = std::min(n, int(tasks.size()));
    for (int i = 0; i < n; ++i)
    {
        TaskCellComps& cell = Comps.mTaskCellCompsItemList[size_t(i)];
        TaskCells::ResetButtons(cell);
        if (i >= shown)
        {
            cell.mGameObject->GetGameObject().SetActive(false);
            continue;
        }
        cell.mGameObject->GetGameObject().SetActive(true);
        FillCell(i, cell, *tasks[size_t(i)]);
    }
    // A cell index reads its task here: only the tasks shown are kept.
    tasks.resize(size_t(shown));
}

void UITaskDayMine::FillCell(int index, TaskCellComps& cell, const CfgAssignmentDayMine& row)
{
    const TaskCellState state = StateOf(row);
    TaskCells::FillShared(cell, state, row.ReceiveType, row.Reward, HasVipCard(), normalColor, claimableColor);
    cell.mTransvipicon->GetGameObject().SetActive(true);
    cell.mTransweekvipicon->GetGameObject().SetActive(false);
    cell.mTmpcountAdd->SetText("");
    const Cfg::Global::CfgProps* props = TaskCells::Props(row.Reward);
    if (props != nullptr && props->Type == Cfg::PropsType::OreCube)
    {
        // The label carries the extra alone, so the base amount is taken off; a zero or negative
        // difference writes no bonus.
        const BigInteger bonus = PaidAmount(row.Reward) - row.Reward.Num;
        if (bonus > BigInteger(0))
        {
            cell.mTmpcountAdd->SetText(Format::Composite("+{0}", bonus.ToString()));
        }
    }
    TaskCells::WireRewardTips(cell, row.Reward, Comps.mTransroot);
    const CfgAssignmentDayMine* task = &row;
    cell.mBtnad->OnClick().AddListener(
        [this, index, task]
        {
            // OnAdReward brings no task with it, so the pick is stored before the tip opens.
            Pick(index, *task);
            TaskCells::OpenAdTip(*this, Cfg::AdType::Task);
        });
    cell.mBtnreceive->OnClick().AddListener(
        [this, index, task]
        {
            Pick(index, *task);
            GetReward(false);
        });
    cell.mBtnvip->OnClick().AddListener([this, index, task] { OnVipClicked(index, *task); });
    cell.mTmptitle->SetText(
        Format::Composite(Game::L10nHelper::GetLanguage(row.Localization), {state.ShownProgress(), row.NumRequire}));
}

void UITaskDayMine::Pick(int index, const CfgAssignmentDayMine& row)
{
    // The index is kept, not a cell address, so that GetReward can compare the task now at that
    // place with this row.
    curTask = &row;
    curCellIndex = index;
}

void UITaskDayMine::OnVipClicked(int index, const CfgAssignmentDayMine& row)
{
    Pick(index, row);
    const TaskCellState state = StateOf(row);
    const bool card = HasVipCard();
    // State and card are read at the click, not taken from the last fill. A claimable row with the
    // card is claimed at once; a card row without the card leads to the shop.
    if (state.Claimable() && card)
    {
        GetReward(false);
        return;
    }
    if (state.Vip && !card && TaskCells::SecretShopOpens())
    {
        // The mine's own window is closed as well before the shop opens.
        UniWindowHelper::CloseWindow<UITaskDayMine>();
        UniWindowHelper::CloseWindow<UIMineGame>();
        UniWindowHelper::OpenWindowAsync<UISecretShop>({TaskCells::CardPage});
    }
}

void UITaskDayMine::OnAdReward(Cfg::AdType) { GetReward(true); }

void UITaskDayMine::GetReward(bool isAd)
{
    const CfgAssignmentDayMine* task = curTask;
    const int index = curCellIndex;
    // The pick is used up before the claim, whose refill runs inside this call; an ad answer
    // without a new pick finds null and stops.
    curTask = nullptr;
    curCellIndex = -1;
    Game::DataMgrAssignmentMineDaily* daily = MineDaily();
    // The claim refills the list before it answers: the cells may show other tasks afterwards.
    if (task == nullptr || daily == nullptr || !daily->ReceiveAssignmentMineDaily(task->Id))
    {
        return;
    }
    Game::SounndPlayEvent::SendEventMessage(Cfg::SoundType::CommonGetReward, 256, false, nullptr);
    if (isAd)
    {
        if (Game::DataMgrAd* ads = TaskCells::Ads())
        {
            ads->AddAdCount(Cfg::AdType::Task, false);
        }
    }
    Vector2 from{};
    if (index >= 0 && index < int(Comps.mTaskCellCompsItemList.size()))
    {
        TaskCellComps& cell = Comps.mTaskCellCompsItemList[size_t(index)];
        // Only while the cell still shows the claimed task; after the refill it may show another.
        if (index < int(tasks.size()) && tasks[size_t(index)] == task)
        {
            cell.mBtnad->SetInteractable(false);
            cell.mBtnreceive->SetInteractable(false);
            cell.mRedPointCompsRedPoint.Hide();
        }
        // The position is read even if the cell now shows another task: the icons start where the
        // claimed one stood.
        from = WorldToScreenPoint(Camera::Main(), cell.mBtnad->GetTransform().Position());
    }
    // task is a local copy of the row pointer, so the refill of tasks does not change which reward
    // is paid.
    const BigInteger amount = PaidAmount(task->Reward);
    Game::DropsExt::Handler(task->Reward, amount, Game::PropsDeltaType::Drop_MineTaskDay);
    if (const Cfg::Global::CfgProps* props = TaskCells::Props(task->Reward))
    {
        // The number of icons follows the base amount, while the amount sent with them includes
        // the bonus.
        Game::FloatItemEvent::SendEventMessage(props->Type, props->Index, from, TaskCells::FlyIcons(task->Reward.Num),
                                               amount, true);
    }
}

}  // namespace Ostrand::UI
