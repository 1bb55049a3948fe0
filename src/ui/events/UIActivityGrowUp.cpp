/*
 * Runs a window where tasks are claimed one after another. The highest claimed id, _maxRecId, is
 * the hinge: opening derives it from the account record, a successful claim moves it on, and the
 * row with the next id is the one that may be claimed. ScrollMax settles that id and has
 * RefreshCells redraw the cells from config, record and task progress, rebinding their buttons on
 * the way. A press leads through Claim back to ScrollMax, this time without scrolling. The ad lock
 * on the last row runs beside this: the button asks for an ad, and OnAdReward tests the lock
 * again.
 */
#include "ui/events/UIActivityGrowUp.h"

#include <algorithm>

#include "config/global/CfgProps.h"
#include "config/output/CfgAssignmentGrowUp.h"
#include "core/assets/SpriteLoadHelper.h"
#include "core/data/DataMgrCore.h"
#include "core/events/PropsEvents.h"
#include "core/events/UIControlEvents.h"
#include "core/l10n/L10nHelper.h"
#include "core/unlock/SystemUnLockMgr.h"
#include "liveops/DataMgrActivity.h"
#include "liveops/DataMgrAssignment.h"
#include "liveops/FamilyRef.h"
#include "platform/Format.h"
#include "platform/GameObject.h"
#include "platform/ICamera.h"
#include "platform/Log.h"
#include "platform/render/Camera.h"
#include "ui/shell/AdLock.h"
#include "ui/shell/ScrollRectHelp.h"
#include "ui/shell/UniWindowHelper.h"
#include "ui/shop/ShopItemExt.h"

namespace Ostrand::UI
{

using namespace Platform;
using Cfg::Output::CfgAssignmentGrowUp;

namespace
{

// A null widget is skipped, so callers can pass optional members without a test. The second
// overload does the same for a node that is already a GameObject.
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

// Returns a reference, so the empty fallback is static: a local vector would be gone by the time
// the caller read it. With no table loaded, callers simply see a chain of length zero.
const std::vector<const CfgAssignmentGrowUp*>& Rows()
{
    static const std::vector<const CfgAssignmentGrowUp*> none;
    auto* table = Cfg::Output::TbAssignmentGrowUp::Instance();
    return table != nullptr ? table->DataList() : none;
}

// The reference object is static and so is built once and reused by later calls. The result can be
// null, and Claim tests for that.
Game::DataMgrActivity* Activity()
{
    static Game::FamilyRef<Game::DataMgrActivity> ref;
    return ref.WithRecord();
}

// Walks from the data manager to the list of claimed ids and gives null if any link on the way is
// absent. The pointer leads into the live account record and is not a copy, so callers fetch it
// afresh instead of storing it.
const std::vector<int>* Claimed()
{
    const Game::DataMgrCore* core = Game::DataMgrCore::Instance();
    const Game::AccountData* data = core != nullptr ? core->Data() : nullptr;
    return data != nullptr && data->ActivityData && data->ActivityData->OqiGrowUpRecData
               ? &*data->ActivityData->OqiGrowUpRecData
               : nullptr;
}

// Without an unlock manager the answer is false, so a lock that cannot be checked counts as
// closed.
bool Unlocked(const Cfg::LockCfg& lock)
{
    const Game::SystemUnLockMgr* unlocks = Game::SystemUnLockMgr::Instance();
    return unlocks != nullptr && unlocks->CheckItemIsUnlocked(lock);
}

}  // namespace

// These two listeners are added once per window, unlike the cell buttons, which ProvideData clears
// and binds again on each refresh.
void UIActivityGrowUp::OnCreate()
{
    Comps.mBtnAdUnLock->OnClick().AddListener([this] { OnBtnAdUnLockClicked(); });
    Comps.mBtnClose->OnClick().AddListener([this] { UniWindowHelper::CloseWindow(WindowName()); });
}

void UIActivityGrowUp::OnOpen()
{
    ScrollMax(true);
}

// Has three ways through. Without a jump it trusts the _maxRecId that Claim left and just redraws.
// With a jump and nothing claimed it starts the chain. With a jump and earlier claims it takes the
// highest claimed id and scrolls to it.
void UIActivityGrowUp::ScrollMax(bool jump)
{
    const std::vector<int>* claimed = Claimed();
    const auto& rows = Rows();
    if (!jump)
    {
        RefreshCells();
    }
    else if (claimed == nullptr || claimed->empty())
    {
        // One below the first row's id makes that row the next in line: if the first id is 1, this
        // gives 0, and the row with id 0 + 1 is current.
        _maxRecId = rows.empty() ? 0 : rows.front()->Id - 1;
        RefreshCells();
    }
    else
    {
        _maxRecId = *std::max_element(claimed->begin(), claimed->end());
        Comps.mSRectScroll->SetVerticalNormalizedPosition(0);
        // Ids count from 1 here and cells from 0, so a highest claimed id of 5 gives index 4, the
        // cell of the task claimed last. The bounds test below covers ids beyond the available
        // cells.
        const int cell = _maxRecId - 1;
        auto& cells = Comps.mItemActivityGrowUpItemsList;
        if (cell >= 0 && cell < static_cast<int>(cells.size()) && cells[static_cast<std::size_t>(cell)].mGameObject)
        {
            ScrollRectHelp::Nevigate(*Comps.mSRectScroll, *cells[static_cast<std::size_t>(cell)].mGameObject, 0,
                                     [this] { RefreshCells(); });
        }
        // Redraws at once, whether or not there was a cell to scroll to; the callback above
        // redraws again for the scroll.
        RefreshCells();
    }
    // Shows claimed tasks against the length of the chain. A missing list counts as 0, so the text
    // is valid for a new account too.
    Comps.mTmpinfo->SetText(Format::Composite(Game::L10nHelper::GetLanguage(InfoTextId),
                                              claimed != nullptr ? claimed->size() : 0U, rows.size()));
}

void UIActivityGrowUp::RefreshCells()
{
    auto& cells = Comps.mItemActivityGrowUpItemsList;
    for (std::size_t i = 0; i < cells.size(); ++i)
    {
        ProvideData(cells[i], static_cast<int>(i));
    }
    const auto& rows = Rows();
    // The cover depends on the last row alone and stays hidden when there are no rows, which also
    // keeps back() from being called on an empty list.
    Show(Comps.mTransAdLockbg, !rows.empty() && !Unlocked(rows.back()->LockCfg));
}

// Fills one cell from the row at the same index. It can run again at any time, so it sets each
// state both ways and clears old listeners before adding new ones.
void UIActivityGrowUp::ProvideData(ItemActivityGrowUp& cell, int index)
{
    const auto& rows = Rows();
    // A chain shorter than the cells hides the rest.
    if (index >= static_cast<int>(rows.size()))
    {
        Show(cell.mGameObject, false);
        return;
    }
    Show(cell.mGameObject, true);
    const CfgAssignmentGrowUp& cfg = *rows[static_cast<std::size_t>(index)];
    auto* propsTable = Cfg::Global::TbProps::Instance();
    const Cfg::Global::CfgProps* props = propsTable != nullptr ? propsTable->GetOrDefault(cfg.Reward.DropsId) : nullptr;
    Game::DataMgrCore* core = Game::DataMgrCore::Instance();
    // A cross-check at run time: the cast gives null if the manager object is not also a
    // DataMgrAssignment, and the task then reads as unfinished with progress 0.
    auto* assignment = core != nullptr ? dynamic_cast<Game::DataMgrAssignment*>(core) : nullptr;
    const auto [done, progress] = assignment != nullptr
                                      ? assignment->GetTaskActionData(cfg.NumRequire, cfg.TaskActionType, 0)
                                      : std::pair<bool, int>{false, 0};
    const std::vector<int>* list = Claimed();
    // Enforces the order. With _maxRecId at 3, row 3 is claimed, row 4 is current and row 5 waits,
    // even if the work for row 5 is already done.
    const bool current = cfg.Id == _maxRecId + 1;
    const bool claimed = list != nullptr && std::find(list->begin(), list->end(), cfg.Id) != list->end();
    const bool claimable = current && done && !claimed;
    const bool waiting = !claimed && !current;

    Show(cell.mTransbtnAdeGray, !claimable);
    Show(cell.mTransreceiveGray, !claimable);
    Show(cell.mBtnReceiveGray, waiting);
    Show(cell.mImgLock, waiting);
    Show(cell.mTransComplete, claimed);
    if (props != nullptr)
    {
        Game::SpriteLoadHelper::LoadSprite(*cell.mImgicon, props->Icon, false);
    }
    Show(cell.mRectbarUpgradle, done);
    Show(cell.mRectbar1, !(current && done));
    // Share of the bar, capped at full. Progress 3 of 4 gives 0.75 and a length of 228 of 304; a
    // requirement of 0 counts as full and avoids the division.
    const float part = cfg.NumRequire > 0 ? std::min(float(progress) / float(cfg.NumRequire), 1.0f) : 1.0f;
    cell.mRectbar1->SetSizeDelta({part * BarLength, BarHeight});
    cell.mTmpcount->SetText(cfg.Reward.Num.ToString());
    Show(cell.mRedPointCompsRedPoint.mGameObject, claimable);
    const Color yellow{1, 0.92156863f, 0.015686275f, 1};
    cell.mTmptitle->SetColor(claimable ? cell.mTmpflag->GetColor() : Color{1, 1, 1, 1});
    cell.mTmptitle->SetText(Game::L10nHelper::GetLanguage(cfg.Localization) +
                            Format::Composite("({0}/{1})", progress, cfg.NumRequire));
    cell.mTmpflag->SetColor(yellow);
    cell.mTmpflag->SetText(claimable ? "!" : "?");
    Show(cell.mImglight, claimable);

    // Each refresh comes through here again, so without this removal the listeners would pile up
    // and one press would fire several times.
    cell.mBtnReceiveGray->OnClick().RemoveAllListeners();
    cell.mBtnReceiveGray->OnClick().AddListener([] { Game::ShowCommonTipsEvent::SendEventMessage(NotNextTipId); });
    cell.mOBtnItem->OnClick().RemoveAllListeners();
    if (props != nullptr)
    {
        // The image is captured, not its position: the cell moves with the scroll view, so the
        // place for the tip is read at the moment of the press.
        Image* at = cell.mImgItem;
        cell.mOBtnItem->OnClick().AddListener(
            [props, at]
            {
                const Vector3 p = at->GetTransform().Position();
                ShopItemExt::OpenResTips(Vector2{p.x, p.y}, *props);
            });
    }
    cell.mBtnad->OnClick().RemoveAllListeners();
    cell.mBtnreceive->OnClick().RemoveAllListeners();
    Show(cell.mBtnad, false);
    // Shown for the current row and for claimed ones. A listener is added only when the task is
    // claimable, so in the other cases a press does nothing.
    Show(cell.mBtnreceive, !waiting);
    if (!waiting && claimable)
    {
        // The listener keeps the address of an entry in the cell list, so that list must not be
        // resized while listeners are bound.
        ItemActivityGrowUp* at = &cell;
        cell.mBtnreceive->OnClick().AddListener([this, at, index] { Claim(*at, index); });
    }
}

// Claims the row behind a cell and shows the reward. The index is tested again because the press
// comes later than the fill that bound it.
void UIActivityGrowUp::Claim(ItemActivityGrowUp& cell, int index)
{
    const auto& rows = Rows();
    Game::DataMgrActivity* activity = Activity();
    if (activity == nullptr || index >= static_cast<int>(rows.size()))
    {
        return;
    }
    const CfgAssignmentGrowUp& cfg = *rows[static_cast<std::size_t>(index)];
    // The claim tests the row's lock too: the ad-locked last task waits for its ad.
    if (!activity->ReceiveGrowUpTask(cfg))
    {
        // A refused claim leaves _maxRecId alone, so this redraw shows the same row as current.
        ScrollMax(false);
        return;
    }
    Game::SounndPlayEvent::SendEventMessage(Cfg::SoundType::CommonGetReward, 256, false, std::function<void(bool)>{});
    auto* propsTable = Cfg::Global::TbProps::Instance();
    if (const Cfg::Global::CfgProps* props =
            propsTable != nullptr ? propsTable->GetOrDefault(cfg.Reward.DropsId) : nullptr)
    {
        const Vector2 point = WorldToScreenPoint(Camera::Main(), cell.mBtnreceive->GetTransform().Position());
        // The size test comes before the narrowing to int, so a very large amount takes the fixed
        // icon count and is not cut down by the cast. The full amount is still passed on beside
        // it.
        const int icons = cfg.Reward.Num > BigInteger(20) ? FlyIconsCap : static_cast<int>(cfg.Reward.Num.ToInt64());
        Game::FloatItemEvent::SendEventMessage(props->Type, props->Index, point, icons, cfg.Reward.Num, true);
    }
    // Must be set before the redraw: ScrollMax(false) does not work the id out again, so with the
    // old value the next row would stay locked.
    _maxRecId = cfg.Id;
    ScrollMax(false);
}

void UIActivityGrowUp::OnBtnAdUnLockClicked()
{
    const auto& rows = Rows();
    if (rows.empty())
    {
        return;
    }
    // A copy of the lock is kept because the ad's result arrives in a later call, OnAdReward,
    // which has nothing but the ad type to go by.
    _cfgLockCfg = rows.back()->LockCfg;
    _hasLockCfg = true;
    if (_cfgLockCfg.LockParams.empty())
    {
        Log::Error("UIActivityGrowUp: the last task's lock names no ad");
        return;
    }
    OpenAdTip(*this, _cfgLockCfg.LockParams[0], "UIActivityGrowUp");
}

// Reacts only after the unlock button has stored a lock; the flag is tested first, so a default
// lock is never counted against. Cells need no redraw, since ProvideData does not read the lock.
void UIActivityGrowUp::OnAdReward(Cfg::AdType adType)
{
    if (_hasLockCfg && CountLockAd(_cfgLockCfg, adType))
    {
        Show(Comps.mTransAdLockbg, !Unlocked(_cfgLockCfg));
    }
}

}  // namespace Ostrand::UI
