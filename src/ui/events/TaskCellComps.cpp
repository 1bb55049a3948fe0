/*
 * Shared filling and wiring for the cells of the task windows. A TaskCellState holds what the
 * counters and claims say about a task, and FillShared turns it into the cell's look. ResetButtons
 * belongs before FillShared, because it makes all three claim buttons interactable and FillShared
 * then narrows that down. The rest serves the windows around the cells: building the layout tree,
 * reward tooltips, the ad prompt, the shop lock check and the countdown.
 */
#include "ui/events/TaskCellComps.h"

#include "config/global/CfgProps.h"
#include "config/output/CfgAdConfig.h"
#include "config/shared/Drops.h"
#include "core/assets/SpriteLoadHelper.h"
#include "core/data/DataMgrCore.h"
#include "core/events/UIControlEvents.h"
#include "core/unlock/SystemUnLockMgr.h"
#include "core/util/TimeHelper.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "progression/DataMgrAd.h"
#include "ui/shell/BuiltLayout.h"
#include "ui/shell/IAdAction.h"
#include "ui/shell/UICommAdTip.h"
#include "ui/shell/UniWindowHelper.h"
#include "ui/shop/ShopItemExt.h"

namespace Ostrand::UI::TaskCells
{

using namespace Platform;

namespace
{

void Show(Component* c, bool shown)
{
    if (c != nullptr)
    {
        c->GetGameObject().SetActive(shown);
    }
}

constexpr Color FlagYellow{1, 0.92156863f, 0.015686275f, 1};
constexpr Color FlagGreen{0, 1, 0, 1};

}  // namespace

int FlyIcons(const BigInteger& num)
{
    // The comparison is made on the big number, so an amount too large for an int is never
    // narrowed. An amount of 20 flies 20 icons, while 21 flies 12.
    return num > BigInteger(FewFlyIconsMax) ? ManyFlyIcons : static_cast<int>(num.ToInt64());
}

void ResetButtons(TaskCellComps& cell)
{
    for (UIButtonSuper* button : {cell.mBtnad, cell.mBtnreceive, cell.mBtnvip})
    {
        // Cells are refilled, and without this each refill would add another listener, so one tap
        // would run the claim several times.
        button->OnClick().RemoveAllListeners();
        button->SetInteractable(true);
    }
}

void FillShared(TaskCellComps& cell, const TaskCellState& state, int receiveType, const Cfg::Drops& reward,
                bool hasCard, Color normalFrame, Color claimableFrame)
{
    const bool claimable = state.Claimable();
    cell.mBtnad->SetInteractable(claimable);
    cell.mBtnreceive->SetInteractable(claimable);
    // The card button gets only a cover here; its interactable flag stays as ResetButtons left it,
    // so a covered card button can still take a press.
    Show(cell.mTransbtnVipGray, state.Vip && (!claimable || !hasCard));
    Show(cell.mTransbtnAdeGray, !claimable);
    Show(cell.mTransbtnReceiveGray, !claimable);
    Show(cell.mBtnad, receiveType == TaskCellState::AdReceive);
    Show(cell.mBtnvip, receiveType == TaskCellState::CardReceive);
    // The plain claim button is the fallback for every kind other than ad and card, so exactly one
    // of the three is shown.
    Show(cell.mBtnreceive, receiveType != TaskCellState::AdReceive && receiveType != TaskCellState::CardReceive);
    const Cfg::Global::CfgProps* props =
        Cfg::Global::TbProps::Instance() != nullptr ? Cfg::Global::TbProps::Instance()->GetOrDefault(reward.DropsId)
                                                    : nullptr;
    if (props != nullptr)
    {
        Game::SpriteLoadHelper::LoadSprite(*cell.mImgicon, props->Icon, false);
    }
    Show(cell.mRectbarUpgradle, state.Complete);
    Show(cell.mRectbar1, !state.Complete);
    if (!state.Complete && state.NumRequire > 0)
    {
        // Progress 3 of 8 gives 3 / 8 * 304 = 114 wide. ShownProgress caps at the requirement, so
        // the bar cannot pass full width; a requirement of 0 takes the branch below instead of
        // dividing by zero.
        const float width = float(state.ShownProgress()) / float(state.NumRequire) * BarWidth;
        cell.mRectbar1->SetSizeDelta({width, BarHeight});
    }
    else if (!state.Complete)
    {
        cell.mRectbar1->SetSizeDelta({0, BarHeight});
    }
    cell.mTmpcount->SetText(reward.Num.ToString());
    if (claimable)
    {
        cell.mRedPointCompsRedPoint.Show(Game::RedDotType::RedDot, false);
    }
    else
    {
        cell.mRedPointCompsRedPoint.Hide();
    }
    cell.mTmptitle->SetColor(claimable ? FlagYellow : Color::White());
    cell.mTmpflag->SetColor(FlagYellow);
    cell.mTmpflag->SetText(claimable ? "!" : "?");
    Show(cell.mTransRecBg, claimable);
    Show(cell.mImglight, claimable);
    cell.mImgItem->SetColor(claimable ? claimableFrame : normalFrame);
    Show(cell.mTransComplete, state.Claimed);
    // A claimed task is no longer claimable, so it was given a yellow "?" above; this has to come
    // after that to replace it with the green mark.
    if (state.Claimed)
    {
        cell.mTmpflag->SetText("v");
        cell.mTmpflag->SetColor(FlagGreen);
    }
}

void Arrange(TaskDayComps& comps)
{
    RectTransform* root = comps.mTransroot;
    RectTransform* content = comps.mTransContent;
    if (root == nullptr || content == nullptr || !BuiltLayout::IsFlat(*content, *root))
    {
        return;
    }
    BuiltLayout::Nest(*comps.mSRectScroll, *root, {0, 0.1f}, {1, 0.9f});
    BuiltLayout::Stretch(*content, *comps.mSRectScroll);
    comps.mSRectScroll->SetContent(content);
    const float n = float(comps.mTaskCellCompsItemList.size());
    for (std::size_t i = 0; i < comps.mTaskCellCompsItemList.size(); ++i)
    {
        // Anchors run from 1 at the top downward in equal slices. With four cells, cell 1 spans
        // 0.5 to 0.75. An empty list never enters the loop, so n is not used as a divisor then.
        const float top = 1 - float(i) / n;
        BuiltLayout::Nest(*comps.mTaskCellCompsItemList[i].mGameObject, *content, {0, top - 1 / n}, {1, top});
    }
    BuiltLayout::Nest(*comps.mTmpTime, *root, {0, 0.9f}, {0.8f, 1});
    // A label takes no taps: the book hub's tabs lie under this window.
    comps.mTmpTime->SetRaycastTarget(false);
    BuiltLayout::Nest(*comps.mBtnClose, *root, {0.85f, 0.9f}, {1, 1});
}

const Cfg::Global::CfgProps* Props(const Cfg::Drops& reward)
{
    Cfg::Global::TbProps* props = Cfg::Global::TbProps::Instance();
    return props != nullptr ? props->GetOrDefault(reward.DropsId) : nullptr;
}

void WireRewardTips(TaskCellComps& cell, const Cfg::Drops& reward, RectTransform* window)
{
    // Cleared before the lookup can return, so a cell whose new reward has no props row does not
    // keep the previous reward's tooltip.
    cell.mOBtnItem->OnClick().RemoveAllListeners();
    const Cfg::Global::CfgProps* props = Props(reward);
    if (props == nullptr)
    {
        return;
    }
    Image* frame = cell.mImgItem;
    cell.mOBtnItem->OnClick().AddListener(
        [props, frame, window]
        {
            // The position is read at the press, not when wiring, because the cell may have
            // scrolled since. The listener holds raw pointers, so the row, frame and window must
            // outlive it.
            Vector3 p = frame->GetTransform().Position();
            if (window != nullptr)
            {
                p = window->GetTransform().InverseTransformPoint(p);
            }
            ShopItemExt::OpenResTips({p.x, p.y}, *props);
        });
}

Game::DataMgrAd* Ads()
{
    Game::DataMgrCore* core = Game::DataMgrCore::Instance();
    // The ad manager is the core singleton seen through another type; the result is null when
    // there is no core or it is not a DataMgrAd.
    return core != nullptr ? dynamic_cast<Game::DataMgrAd*>(core) : nullptr;
}

void OpenAdTip(IAdAction& owner, Cfg::AdType adType)
{
    Game::DataMgrAd* ads = Ads();
    const Cfg::Output::CfgAdConfig* cfg = nullptr;
    int dayCnt = 0, totalCnt = 0, nextTime = 0;
    if (ads == nullptr || !ads->GetAd(adType, cfg, dayCnt, totalCnt, nextTime) || cfg == nullptr)
    {
        Log::Error("no ad configuration for " + std::string(Cfg::EnumName(adType).value_or("?")));
        return;
    }
    // The prompt gets the owner's address, so the owner must stay alive for as long as the prompt
    // may report back.
    UniWindowHelper::OpenWindowAsync<UICommAdTip>({&owner, cfg});
}

bool SecretShopOpens()
{
    Game::SystemUnLockMgr* unlocks = Game::SystemUnLockMgr::Instance();
    std::string tip;
    int guide = 0;
    // Without an unlock manager the shop counts as open. The check also supplies the tip text that
    // is shown when it is locked.
    if (unlocks != nullptr && unlocks->CheckSystemIsLocked(Cfg::SystemUnLockType::SecretShop, tip, guide))
    {
        Game::ShowCommonTipsEvent::SendEventMessage(tip);
        return false;
    }
    return true;
}

void CountdownLabel::Set(int seconds)
{
    // Last starts at -1, so a first value of 0 is still written. A missing label returns before
    // Last changes, so the same value is written once a label is set.
    if (Label == nullptr || seconds == Last)
    {
        return;
    }
    Last = seconds;
    Label->SetText(Game::TimeHelper::Seconds2MaxUnit(seconds));
}

}  // namespace Ostrand::UI::TaskCells
