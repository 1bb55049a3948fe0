/*
 * Runs a day-by-day task list with claimable rewards and progress chests. InitDataView groups the
 * config rows by day; OnOpen then builds the tabs, starts the countdown that closes the window,
 * and selects the first day. ShowTab redraws the page and sets _tabPage, which the cell, badge and
 * claim code read. Claims go through DataMgrActivity, after which the window is redrawn from the
 * account record instead of being patched in place. ShowTab leaves the chests alone, so code that
 * changes the number of claimed tasks calls ShowExtraReward as well.
 */
#include "ui/events/UIActivityDiary.h"

#include <algorithm>

#include "config/global/CfgProps.h"
#include "config/output/CfgAssignmentDiary.h"
#include "config/output/CfgAssignmentDiaryExtra.h"
#include "core/assets/SpriteLoadHelper.h"
#include "core/data/DataMgrCore.h"
#include "core/events/PropsEvents.h"
#include "core/events/UIControlEvents.h"
#include "core/l10n/L10nHelper.h"
#include "core/unlock/SystemUnLockMgr.h"
#include "core/util/TimeHelper.h"
#include "liveops/DataMgrActivity.h"
#include "liveops/FamilyRef.h"
#include "platform/Format.h"
#include "platform/GameObject.h"
#include "platform/ICamera.h"
#include "platform/Log.h"
#include "platform/render/Camera.h"
#include "platform/tween/TweenEngine.h"
#include "platform/ui/LayoutElement.h"
#include "ui/hero/UIPropChest.h"
#include "ui/shell/AdLock.h"
#include "ui/shell/TaskTitles.h"
#include "ui/shell/UIBoxResTip.h"
#include "ui/shell/UICommGet.h"
#include "ui/shell/UniWindowHelper.h"
#include "ui/shop/ShopItemExt.h"

namespace Ostrand::UI
{

using namespace Platform;
using Cfg::Output::CfgAssignmentDiary;
using Cfg::Output::CfgAssignmentDiaryExtra;

namespace
{

void Show(Component* c, bool shown)
{
    if (c != nullptr)
    {
        c->GetGameObject().SetActive(shown);
    }
}

void Show(GameObject* node, bool shown)
{
    if (node != nullptr)
    {
        node->SetActive(shown);
    }
}

// A missing component counts as hidden.
bool Shown(const Component* c)
{
    return c != nullptr && c->GetGameObject().ActiveSelf();
}

Game::DataMgrActivity* Activity()
{
    static Game::FamilyRef<Game::DataMgrActivity> ref;
    return ref.WithRecord();
}

// Walks from the core manager to the account data to its optional activity part, and gives null if
// one of them is absent. Callers fetch it anew instead of keeping the pointer, and read null as
// nothing claimed.
const Game::ActivityData* Record()
{
    const Game::DataMgrCore* core = Game::DataMgrCore::Instance();
    const Game::AccountData* data = core != nullptr ? core->Data() : nullptr;
    return data != nullptr && data->ActivityData ? &*data->ActivityData : nullptr;
}

// A list that was not set contains nothing, the same as an empty one.
bool Contains(const std::optional<std::vector<int>>& list, int value)
{
    return list && std::find(list->begin(), list->end(), value) != list->end();
}

std::size_t Count(const std::optional<std::vector<int>>& list)
{
    return list ? list->size() : 0U;
}

// Without the unlock manager a lock counts as closed.
bool Unlocked(const Cfg::LockCfg& lock)
{
    const Game::SystemUnLockMgr* unlocks = Game::SystemUnLockMgr::Instance();
    return unlocks != nullptr && unlocks->CheckItemIsUnlocked(lock);
}

const Cfg::Global::CfgProps* PropsOf(const Cfg::Drops& drops)
{
    auto* props = Cfg::Global::TbProps::Instance();
    return props != nullptr ? props->GetOrDefault(drops.DropsId) : nullptr;
}

// The static empty list lets this return a reference even without a table, so callers can go by
// size alone.
const std::vector<const CfgAssignmentDiaryExtra*>& ExtraRows()
{
    static const std::vector<const CfgAssignmentDiaryExtra*> none;
    auto* table = Cfg::Output::TbAssignmentDiaryExtra::Instance();
    return table != nullptr ? table->DataList() : none;
}

// Amounts up to 20 fly as that many icons, larger ones as `cap`: 15 gives 15, 21 gives the cap.
// Comparing as BigInteger first keeps huge amounts away from the narrowing to int.
int FlyCount(const BigInteger& amount, int cap)
{
    return amount > BigInteger(20) ? cap : static_cast<int>(amount.ToInt64());
}

std::string TimeText(int seconds)
{
    return Game::L10nHelper::GetLanguage(UIActivityDiary::TimeTextId) + Game::TimeHelper::Seconds2MaxUnit2(seconds);
}

}  // namespace

void UIActivityDiary::OnCreate()
{
    // The cover and its ad button stand over the cell of the day's last task: the eleventh in a
    // full day, an earlier one in a shorter day.
    for (ItemActivityDiaryComps& cell : Comps.mItemActivityDiaryCompsItemsList)
    {
        // The button is hooked up in every cell because the covered cell changes with the day. The
        // handler needs no cell argument, as AdLockCell finds it from _tabPage.
        cell.mBtnAdUnLock->OnClick().AddListener([this] { OnBtnAdUnLockClicked(); });
    }
    InitDataView();
    Comps.mBtnClose->OnClick().AddListener([this] { UniWindowHelper::CloseWindow(WindowName()); });
    Comps.mBtnAllRec->OnClick().AddListener([this] { OnBtnAllRecClicked(); });
}

// Fills _days in order of first appearance and _dayDict with the rows of each day: rows for days
// 1, 1, 2 give _days {1, 2} and two rows under day 1. Tabs and badges index _days by position, so
// the table's order sets theirs. A second run would append the rows again. Without a table both
// stay empty and OnOpen selects no day. The stored rows are pointers into the table, not copies.
void UIActivityDiary::InitDataView()
{
    _normalColor = Color::ParseHtml(NormalColor).value_or(Color{});
    _recColor = Color::ParseHtml(RecColor).value_or(Color{});
    auto* table = Cfg::Output::TbAssignmentDiary::Instance();
    if (table == nullptr)
    {
        return;
    }
    for (const CfgAssignmentDiary* row : table->DataList())
    {
        auto [it, added] = _dayDict.try_emplace(row->Day);
        if (added)
        {
            _days.push_back(row->Day);
        }
        it->second.push_back(row);
    }
}

const UIActivityDiary::Rows& UIActivityDiary::DayRows(int day) const
{
    static const Rows none;
    auto it = _dayDict.find(day);
    return it != _dayDict.end() ? it->second : none;
}

// Answers from the flags InitDayTab stored, not from the current clock. _dayOpen runs parallel to
// _days but can be shorter, since only days with a tab get a flag; a day without one reads as
// closed.
bool UIActivityDiary::DayOpenAtOpening(int day) const
{
    for (std::size_t i = 0; i < _days.size() && i < _dayOpen.size(); ++i)
    {
        if (_days[i] == day)
        {
            return _dayOpen[i];
        }
    }
    return false;
}

void UIActivityDiary::OnOpen()
{
    Comps.mSRectScroll->SetVerticalNormalizedPosition(1);
    InitDayTab();
    Game::DataMgrActivity* activity = Activity();
    const int remaining = activity != nullptr ? activity->GetActivityByDiary7EndTime() : 0;
    // Missing activity data also ends here as 0. The window closes before a countdown is made or a
    // page drawn.
    if (remaining <= 0)
    {
        UniWindowHelper::CloseWindow(WindowName());
        return;
    }
    Comps.mTmpQuestTime->SetText(TimeText(remaining));
    if (_timeTween)
    {
        _timeTween->Kill();
    }
    Text* label = Comps.mTmpQuestTime;
    // The duration equals the number of seconds, so with the linear ease the value follows the
    // clock. `last` is kept inside the closure between calls, which is why the lambda is mutable.
    auto tween = TweenEngine::Current().Value(remaining, 0, double(remaining),
                                              [label, last = remaining](int value) mutable
                                              {
                                                  if (value != last)
                                                  {
                                                      last = value;
                                                      label->SetText(TimeText(value));
                                                  }
                                              });
    tween->SetEase(Ease::Linear);
    tween->OnComplete([this] { UniWindowHelper::CloseWindow(WindowName()); });
    _timeTween = tween;
    if (!_days.empty())
    {
        ShowTab(_days.front());
    }
    ShowExtraReward();
}

// The tween's callbacks hold the label and this window, so it must not run on past the close.
void UIActivityDiary::OnClose()
{
    if (_timeTween)
    {
        _timeTween->Kill();
        _timeTween = nullptr;
    }
}

// Sets up one tab per day and fixes which days are open until the next opening. A day is open once
// openDays reaches it: with 3 open days, days 1 to 3 can be selected, while day 4 is dimmed and
// its tap only logs.
void UIActivityDiary::InitDayTab()
{
    // Flags are appended below, so those of the last opening have to go first to keep index i
    // matched to _days[i].
    _dayOpen.clear();
    Game::DataMgrActivity* activity = Activity();
    // The locks are read once for the opening: one reading of the clock.
    const int openDays = activity != nullptr ? activity->Diary7OpenDays() : 0;
    auto& tabs = Comps.mItemTabBtnDiaryCompsItemTabList;
    for (std::size_t i = 0; i < tabs.size(); ++i)
    {
        ItemTabBtnDiaryComps& tab = tabs[i];
        if (i >= _days.size())
        {
            Show(tab.mGameObject, false);
            continue;
        }
        Show(tab.mGameObject, true);
        const int day = _days[i];
        const bool locked = openDays < day;
        _dayOpen.push_back(!locked);
        if (Image* image = tab.mGameObject->GetGameObject().GetComponent<Image>())
        {
            Color c = image->GetColor();
            c.a = locked ? 0.3f : 0.0f;
            image->SetColor(c);
        }
        tab.mTmptxt->SetText(Format::Composite(Game::L10nHelper::GetLanguage(TabTextId), day));
        // The same tabs are set up again on each opening. Without this, a day that has opened
        // since would keep its log-only listener, and repeated openings would stack ShowTab calls.
        tab.mGameObject->OnClick().RemoveAllListeners();
        if (locked)
        {
            tab.mGameObject->OnClick().AddListener([day] { Log::Info(Format::Composite("{0} 未解锁", day)); });
        }
        else
        {
            tab.mGameObject->OnClick().AddListener([this, day] { ShowTab(day); });
        }
    }
}

// Redraws the page for `day`; the claim code passes _tabPage to refresh the current one. ShowTabAd
// is handed the day, but RefreshCells and RefRedPoint read _tabPage, so it must be set before they
// run.
void UIActivityDiary::ShowTab(int day)
{
    Log::Info(Format::Composite("showTab = {0}", _tabPage));
    ShowTabAd(day);
    _tabPage = day;
    auto& tabs = Comps.mItemTabBtnDiaryCompsItemTabList;
    for (std::size_t i = 0; i < tabs.size(); ++i)
    {
        // Tab i stands for day i + 1 here, so the highlight relies on the table listing its days
        // as 1, 2, 3 and so on, in that order.
        const bool selected = static_cast<int>(i) + 1 == day;
        if (LayoutElement* element = tabs[i].mGameObject->GetGameObject().GetComponent<LayoutElement>())
        {
            element->MinWidth = selected ? 110.0f : 102.0f;
        }
        Show(tabs[i].mTransSelect, selected);
    }
    RefreshCells();
    auto* table = Cfg::Output::TbAssignmentDiary::Instance();
    const Game::ActivityData* record = Record();
    // Sets the claimed tasks against the rows of the whole table, not just those of the selected
    // day.
    Comps.mTmpQuestProgress->SetText(Format::Composite(Game::L10nHelper::GetLanguage(ProgressTextId),
                                                       record != nullptr ? Count(record->Diary7RecData) : 0U,
                                                       table != nullptr ? table->DataList().size() : 0U));
    Log::Info(Format::Composite("tabPage={0} 任务数量={1}", day, DayRows(day).size()));
    RefRedPoint();
}

// The lock of the day's last row decides the cover, which goes on the cell at index rows.size() -
// 1: with 9 rows, cell 8. The loop visits all cells so that a cover left by another day is
// cleared. An empty day leaves the previous _adLockCfg in place, so read it only while _hasAdLock
// is set.
void UIActivityDiary::ShowTabAd(int day)
{
    const Rows& rows = DayRows(day);
    _hasAdLock = !rows.empty();
    if (_hasAdLock)
    {
        _adLockCfg = rows.back()->LockCfg;
    }
    auto& cells = Comps.mItemActivityDiaryCompsItemsList;
    for (std::size_t i = 0; i < cells.size(); ++i)
    {
        Show(cells[i].mTransAdLockbg, _hasAdLock && i + 1 == rows.size() && !Unlocked(_adLockCfg));
    }
}

// Null when the page has no rows or more rows than cells; ShowTabAd covers no cell in those cases
// either.
ItemActivityDiaryComps* UIActivityDiary::AdLockCell()
{
    const Rows& rows = DayRows(_tabPage);
    auto& cells = Comps.mItemActivityDiaryCompsItemsList;
    return !rows.empty() && rows.size() <= cells.size() ? &cells[rows.size() - 1] : nullptr;
}

// Walks the cells, not the rows, so that ProvideData can hide those a shorter day leaves over.
void UIActivityDiary::RefreshCells()
{
    auto& cells = Comps.mItemActivityDiaryCompsItemsList;
    for (std::size_t i = 0; i < cells.size(); ++i)
    {
        ProvideData(cells[i], static_cast<int>(i));
    }
}

void UIActivityDiary::ProvideData(ItemActivityDiaryComps& cell, int index)
{
    const Rows& rows = DayRows(_tabPage);
    if (index >= static_cast<int>(rows.size()))
    {
        Show(cell.mGameObject, false);
        Log::Info(Format::Composite("idx={0} count={1}", index, rows.size()));
        return;
    }
    Show(cell.mGameObject, true);
    const CfgAssignmentDiary& cfg = *rows[static_cast<std::size_t>(index)];
    const Cfg::Global::CfgProps* props = PropsOf(cfg.Reward);
    Game::DataMgrActivity* activity = Activity();
    // Without activity data the pair is false and 0, so the task is drawn as undone with no
    // progress.
    const auto [done, progress] = activity != nullptr ? activity->CheckAssigmentProgress(cfg) : std::pair<bool, int>{};
    const Game::ActivityData* record = Record();
    const bool claimed = record != nullptr && Contains(record->Diary7RecData, cfg.Id);
    const bool claimable = done && !claimed;

    // Grey stands for both states that cannot be claimed: already claimed and not done yet.
    Show(cell.mTransbtnReceiveGray, claimed || !done);
    if (props != nullptr)
    {
        Game::SpriteLoadHelper::LoadSprite(*cell.mImgicon, props->Icon, false);
    }
    Show(cell.mRectbarUpgradle, done);
    Show(cell.mRectbar1, !done);
    // Progress 3 of 4 fills 0.75 of BarLength, and progress beyond the requirement stops at 1. A
    // requirement of 0 counts as full, which also avoids dividing by zero.
    const float part = cfg.NumRequire > 0 ? std::min(float(progress) / float(cfg.NumRequire), 1.0f) : 1.0f;
    cell.mRectbar1->SetSizeDelta({part * BarLength, BarHeight});
    cell.mTmpcount->SetText(cfg.Reward.Num.ToString());
    Show(cell.mRedPointCompsRedPoint.mGameObject, claimable);
    cell.mTmptitle->SetColor(claimable ? cell.mTmpflag->GetColor() : Color{1, 1, 1, 1});
    cell.mTmpflag->SetColor(Color{1, 0.92156863f, 0.015686275f, 1});
    cell.mTmpflag->SetText(claimable ? "!" : "?");
    Show(cell.mTransRecBg, claimable);
    Show(cell.mImglight, claimable);
    cell.mImgItem->SetColor(claimable ? _recColor : _normalColor);
    Show(cell.mTransComplete, claimed);

    // Cells are reused across days and redrawn after claims, so old listeners must go; otherwise
    // one tap would also open the tip for a prop drawn earlier.
    cell.mOBtnItem->OnClick().RemoveAllListeners();
    if (props != nullptr)
    {
        Image* at = cell.mImgItem;
        cell.mOBtnItem->OnClick().AddListener(
            [props, at]
            {
                // The position is read at the tap, not when the cell is drawn, so the tip appears
                // where the icon is by then.
                const Vector3 p = at->GetTransform().Position();
                ShopItemExt::OpenResTips(Vector2{p.x, p.y}, *props);
            });
    }
    cell.mBtnreceive->OnClick().RemoveAllListeners();
    // Only a claimable cell gets a listener, so tapping receive on another one does nothing.
    if (claimable)
    {
        ItemActivityDiaryComps* at = &cell;
        const CfgAssignmentDiary* row = &cfg;
        cell.mBtnreceive->OnClick().AddListener([this, at, row] { ClaimOne(*at, *row); });
    }
    cell.mTmptitle->SetText(TaskTitle(TaskTitleRow::Of(cfg), progress, DungeonTitleArg::Need));
}

void UIActivityDiary::ClaimOne(ItemActivityDiaryComps& cell, const CfgAssignmentDiary& cfg)
{
    Game::DataMgrActivity* activity = Activity();
    // The operation refuses a repeat (with its log), an undone task and a closed lock.
    if (activity == nullptr || !activity->ReceiveDiary7Task(cfg))
    {
        // Nothing was granted, so the page is redrawn to match the record and the chests are left
        // as they are.
        ShowTab(_tabPage);
        return;
    }
    Game::SounndPlayEvent::SendEventMessage(Cfg::SoundType::CommonGetReward, 256, false, std::function<void(bool)>{});
    if (const Cfg::Global::CfgProps* props = PropsOf(cfg.Reward))
    {
        const Vector2 point = WorldToScreenPoint(Camera::Main(), cell.mBtnreceive->GetTransform().Position());
        // The event gets both the icon count and the true amount, because above 20 the number of
        // icons no longer tells how much was granted.
        Game::FloatItemEvent::SendEventMessage(props->Type, props->Index, point, FlyCount(cfg.Reward.Num, FlyIconsCap),
                                               cfg.Reward.Num, true);
    }
    ShowTab(_tabPage);
    // One more claimed task can bring a chest to its threshold.
    ShowExtraReward();
}

// Takes its state from the grey overlay, which RefRedPoint shows when the selected day has nothing
// to claim. The claim passes the selected day alone and gets back the granted rows. The popup's
// list has one entry per granted row, leaving out rows whose prop is not found.
void UIActivityDiary::OnBtnAllRecClicked()
{
    if (Shown(Comps.mTransAllRecGray))
    {
        Log::Info("没有奖励领取！");
        return;
    }
    Game::DataMgrActivity* activity = Activity();
    const Rows granted = activity != nullptr ? activity->ReceiveDiary7AllTasks(_tabPage) : Rows{};
    if (granted.empty())
    {
        Log::Info("没有奖励可领取！");
        return;
    }
    Game::RewardList list;
    for (const CfgAssignmentDiary* row : granted)
    {
        if (const Cfg::Global::CfgProps* props = PropsOf(row->Reward))
        {
            list.emplace_back(props, row->Reward.Num);
        }
    }
    ShowTab(_tabPage);
    ShowExtraReward();
    UniWindowHelper::OpenWindowAsync<UICommGet>({list});
}

// Gives an open day a red dot if one of its tasks can be claimed, or else the ad mark if its last
// row is still locked; the dot wins when both apply. Badges are hidden first, so a locked day or a
// badge without a day ends up with none.
void UIActivityDiary::RefRedPoint()
{
    Game::DataMgrActivity* activity = Activity();
    const Game::ActivityData* record = Record();
    const int openDays = activity != nullptr ? activity->Diary7OpenDays() : 0;
    auto& badges = Comps.mRedPointCompsTabRedsList;
    bool pageRed = false;
    for (std::size_t i = 0; i < badges.size(); ++i)
    {
        Game::RedPointComps& badge = badges[i];
        Show(badge.mGameObject, false);
        // With no activity object openDays is 0, so days from 1 up are skipped here. The unchecked
        // activity-> call below depends on that.
        if (i >= _days.size() || openDays < _days[i])
        {
            continue;
        }
        const Rows& rows = DayRows(_days[i]);
        bool claimable = false;
        for (const CfgAssignmentDiary* row : rows)
        {
            // The lock is tested along with progress, so a finished task behind a closed lock
            // gives no dot. The first claimable row settles the day.
            if (Unlocked(row->LockCfg) && !(record != nullptr && Contains(record->Diary7RecData, row->Id)) &&
                activity->CheckAssigmentProgress(*row).first)
            {
                claimable = true;
                break;
            }
        }
        if (claimable)
        {
            badge.Show(Game::RedDotType::RedDot, false);
            Show(badge.mGameObject, true);
            pageRed = pageRed || _days[i] == _tabPage;
        }
        else if (!rows.empty() && !Unlocked(rows.back()->LockCfg))
        {
            badge.Show(Game::RedDotType::Ad, false);
            Show(badge.mGameObject, true);
        }
    }
    // pageRed is set only by the selected day, so a reward waiting on another day leaves claim-all
    // grey.
    Show(Comps.mTransAllRecGray, !pageRed);
}

// Draws the chests from the number of claimed tasks, not finished ones. With a Progress of 10, 9
// claims show the lock, and 10 show the flare and run the animation. Once the chest is taken,
// flare and animation stop while the unlocked mark stays.
void UIActivityDiary::ShowExtraReward()
{
    const auto& rows = ExtraRows();
    const Game::ActivityData* record = Record();
    const int count = record != nullptr ? static_cast<int>(Count(record->Diary7RecData)) : 0;
    auto& cells = Comps.mItemProgressDiaryCompsItemRewardList;
    for (std::size_t i = 0; i < cells.size(); ++i)
    {
        ItemProgressDiaryComps& cell = cells[i];
        // Fewer chest rows than cells: the rest is hidden.
        if (i >= rows.size())
        {
            Show(cell.mGameObject, false);
            continue;
        }
        Show(cell.mGameObject, true);
        const CfgAssignmentDiaryExtra& row = *rows[i];
        const Cfg::Global::CfgProps* props = PropsOf(row.Reward);
        const bool received = record != nullptr && Contains(record->Diary7RecExtraData, row.Id);
        const bool reached = count >= row.Progress;
        cell.mTmpnum->SetText(row.Reward.Num.ToString());
        cell.mTmpprogress->SetText(std::to_string(row.Progress));
        if (props != nullptr)
        {
            Game::SpriteLoadHelper::LoadSprite(*cell.mImgreward, props->Icon, false);
            const float s = props->Type == Cfg::PropsType::Gem ? 0.68f : 0.82f;
            cell.mImgreward->GetTransform().SetLocalScale({s, s, 1});
        }
        Show(cell.mTransok, received);
        Show(cell.mTransflare, reached && !received);
        Show(cell.mTransunLock, reached);
        Show(cell.mTranslock, !reached);
        if (cell.mDAnimrewardRt != nullptr)
        {
            if (received || !reached)
            {
                cell.mDAnimrewardRt->Pause();
                // A paused animation can stop partway, so the scale is put back to 1.
                cell.mDAnimrewardRt->GetTransform().SetLocalScale({1, 1, 1});
            }
            else
            {
                cell.mDAnimrewardRt->Restart();
            }
        }
        // This runs after claims as well as on opening, so listeners would otherwise pile up. The
        // new one captures the index, and OnChestClicked looks the row up again.
        cell.mGameObject->OnClick().RemoveAllListeners();
        const int index = static_cast<int>(i);
        cell.mGameObject->OnClick().AddListener([this, index] { OnChestClicked(index); });
    }
    // The bar is measured against the last chest that has a cell: with 5 rows and 4 cells that is
    // rows[3]. At a threshold of 50 there, 20 claims give 0.4. Reaching the threshold, or having
    // no rows, gives a full bar.
    const int full = rows.empty() ? 0 : rows[std::min(rows.size(), cells.size()) - 1]->Progress;
    Comps.mSliderProgress->SetValue(count < full && full > 0 ? float(count) / float(full) : 1.0f);
}

// Works the state out from the record at the tap, so it does not depend on what was last drawn. A
// chest already taken returns first, one short of its threshold opens a tip about its prop, and
// only the rest reach the claim.
void UIActivityDiary::OnChestClicked(int index)
{
    const auto& rows = ExtraRows();
    if (index >= static_cast<int>(rows.size()))
    {
        return;
    }
    const CfgAssignmentDiaryExtra& row = *rows[static_cast<std::size_t>(index)];
    const Game::ActivityData* record = Record();
    const int count = record != nullptr ? static_cast<int>(Count(record->Diary7RecData)) : 0;
    ItemProgressDiaryComps& cell = Comps.mItemProgressDiaryCompsItemRewardList[static_cast<std::size_t>(index)];
    const Cfg::Global::CfgProps* props = PropsOf(row.Reward);
    if (record != nullptr && Contains(record->Diary7RecExtraData, row.Id))
    {
        Log::Info("已经领取");
        return;
    }
    if (count < row.Progress)
    {
        Log::Info("进度不足");
        if (props != nullptr)
        {
            const Vector3 p = cell.mImgreward->GetTransform().LocalPosition();
            // An image without a rect transform counts as height 0. Otherwise the tip gets 0.8 of
            // the height, so 100 gives 80.
            const float height = cell.mImgreward->GetGameObject().GetRectTransform() != nullptr
                                     ? cell.mImgreward->GetGameObject().GetRectTransform()->Size().y
                                     : 0.0f;
            UniWindowHelper::OpenWindowAsync<UIBoxResTip>({Vector2{p.x, p.y}, props, 0.8f * height});
        }
        return;
    }
    Game::DataMgrActivity* activity = Activity();
    if (activity == nullptr)
    {
        return;
    }
    Game::SounndPlayEvent::SendEventMessage(Cfg::SoundType::CommonGetReward, 256, false, std::function<void(bool)>{});
    Game::DataMgrActivity::Diary7ExtraResult result = activity->ReceiveDiary7Extra(row);
    using Kind = Game::DataMgrActivity::Diary7ExtraResult::Kind;
    // The kind decides how the reward is presented: the two chest kinds open a popup with what
    // came out, a plain one sends icons flying from the chest's cell, and a refusal shows nothing.
    switch (result.kind)
    {
        case Kind::DropChest:
            UniWindowHelper::OpenWindowAsync<UICommGet>({result.drops});
            break;
        case Kind::CalChest:
            UniWindowHelper::OpenWindowAsync<UIPropChest>({UIPropChest::Rewards(result.props)});
            break;
        case Kind::Plain:
            if (props != nullptr)
            {
                const Vector2 point = WorldToScreenPoint(Camera::Main(), cell.mGameObject->GetTransform().Position());
                Game::FloatItemEvent::SendEventMessage(props->Type, props->Index, point,
                                                       FlyCount(row.Reward.Num, FlyIconsCap), row.Reward.Num, true);
            }
            break;
        case Kind::Refused:
            break;
    }
    // Runs after a refusal too. ShowTab is not needed, as the task cells and badges do not read
    // Diary7RecExtraData.
    ShowExtraReward();
}

void UIActivityDiary::OnBtnAdUnLockClicked()
{
    if (!_hasAdLock)
    {
        return;
    }
    if (ItemActivityDiaryComps* cell = AdLockCell())
    {
        // The lock is read again at the tap, so a cover whose lock has opened since the last draw
        // goes away.
        Show(cell->mTransAdLockbg, !Unlocked(_adLockCfg));
    }
    // The empty test has to come before LockParams[0] is read below. A lock of another type opens
    // no ad tip.
    if (_adLockCfg.LockType != Cfg::LockType::Ad || _adLockCfg.LockParams.empty())
    {
        return;
    }
    OpenAdTip(*this, _adLockCfg.LockParams[0], "UIActivityDiary");
}

// Redraws only if there is a lock for this page and CountLockAd returns true for the ad type.
// ShowTab then reads the lock again and updates cover, cells and badges together.
void UIActivityDiary::OnAdReward(Cfg::AdType adType)
{
    if (_hasAdLock && CountLockAd(_adLockCfg, adType))
    {
        ShowTab(_tabPage);
    }
}

}  // namespace Ostrand::UI
