/*
 * Picks the next object for the player to tap in the activity windows: a finder returns true with
 * target.Node set, or false when its move does not apply. A finder only looks; what must be
 * remembered is written by target.OnTapped, so a target that was found but never tapped is offered
 * again. That memory lives in statics that last for the whole process. The close finders of the
 * hub, the diary and the grow-up window do not check for work left, so they have to be asked after
 * the other moves of their window.
 */
#include "ActivityMoves.h"

#include "app/MoveHelpers.h"
#include "config/global/CfgProps.h"
#include "core/data/DataMgrCore.h"
#include "core/reddot/RedDotMgr.h"
#include "platform/Time.h"
#include "platform/ui/Button.h"
#include "ui/events/UIActivity.h"
#include "ui/events/UIActivityDiary.h"
#include "ui/events/UIActivityGrowUp.h"
#include "ui/events/UIAssignmentBoomDetail.h"
#include "ui/events/UIDaily.h"
#include "ui/shell/UIMain.h"
#include "ui/shell/UniWindowHelper.h"
#include "ui/shop/UITotalRechargeRewards.h"

namespace Ostrand::App::Activity
{

using namespace Platform;

namespace
{

// Null when the component does not show, which lets a finder return target.Node != nullptr as its
// whole answer.
GameObject* Node(const Component* c)
{
    return Shows(c) ? &c->GetGameObject() : nullptr;
}

// A null window, a window of another class and one that is not visible all give null, so a finder
// may be asked about whatever window it is handed.
template <class W>
const W* Shown(const UIWindow* window)
{
    const auto* w = dynamic_cast<const W*>(window);
    return w != nullptr && w->Visible() ? w : nullptr;
}

// What the player did in one opening of the hub.
struct HubVisit
{
    // Compared by address and never followed, so it may outlive the window it came from.
    const UIWindow* Window = nullptr;
    bool Open = false;
    // One bit for each index in FindHubEntry's list: the diary is 1, the next entry 2, total
    // recharge 4, so 7 means all three were tapped.
    unsigned Entries = 0;
};

// Returns a reference to the one static visit, so a bit set later by a tap handler is seen by the
// next call.
HubVisit& VisitOf(const UIWindow* window)
{
    static HubVisit visit;
    const bool open = window != nullptr && window->Visible();
    if (window != visit.Window || (open && !visit.Open))
    {
        // Another window address starts with no entries tapped.
        visit = HubVisit{window, open, 0};
    }
    visit.Open = open;
    return visit;
}

// Set by the first tap and never cleared, so the market is not offered again in this process,
// however many hubs are opened.
bool g_MarketEntered = false;
bool g_GrowUpAdTried = false;
// Remembers just the last tab page whose ad cover was tapped, -1 before the first: after taps on
// pages 3 and 4 it holds 4, and page 3 would be offered again.
int g_DiaryAdDay = -1;

}  // namespace

// The window passed in is ignored; the main screen is looked up by type, since it need not be the
// window the moves are asked about.
bool FindOpenActivity(const UIWindow*, MoveNodes&, MoveTarget& target)
{
    // The wait is restarted by Landed in the tap handler, not by finding the button, so a tap that
    // never happens does not use up the 300 s.
    static Revisit visit{300};
    const double now = Time::UnscaledTime();
    const UI::UIMain* main = UI::UniWindowHelper::GetWindow<UI::UIMain>();
    if (!visit.Due(now) || main == nullptr || !main->Visible() || UI::UniWindowHelper::HasWindow<UI::UIActivity>())
    {
        return false;
    }
    target.Node = Node(main->Comps.mBtnActivity);
    // The handler keeps the time at which the button was found, not the time of the tap.
    target.OnTapped = [now] { visit.Landed(now); };
    return target.Node != nullptr;
}

bool FindHubEntry(const UIWindow* window, MoveNodes&, MoveTarget& target)
{
    const UI::UIActivity* hub = Shown<UI::UIActivity>(window);
    if (hub == nullptr)
    {
        return false;
    }
    HubVisit& visit = VisitOf(window);
    // The order fixes each entry's bit in HubVisit::Entries and the order in which the entries are
    // visited.
    const UI::ItemSubActivityComps* entries[] = {&hub->Comps.mItemSubActivityCompsDiary,
                                                 &hub->Comps.mItemSubActivityCompsOqi,
                                                 &hub->Comps.mItemSubActivityCompsTotalRecharge};
    for (unsigned i = 0; i < 3; ++i)
    {
        if ((visit.Entries & (1U << i)) == 0 && Shows(entries[i]->mGameObject))
        {
            target.Node = Node(entries[i]->mBtnGo);
            // An entry whose button is hidden is passed over without setting its bit, so it does
            // not hold up the later ones and can still be visited once the button shows.
            if (target.Node != nullptr)
            {
                // The reference leads to the static in VisitOf, so it stays valid after this call
                // returns. After the diary is tapped Entries is 1, and the next search starts in
                // effect at index 1.
                target.OnTapped = [&visit, i] { visit.Entries |= 1U << i; };
                return true;
            }
        }
    }
    return false;
}

bool FindHubMarket(const UIWindow* window, MoveNodes&, MoveTarget& target)
{
    const UI::UIActivity* hub = Shown<UI::UIActivity>(window);
    if (hub == nullptr || g_MarketEntered || !Shows(hub->Comps.mItemSubActivityCompsMarket.mGameObject))
    {
        return false;
    }
    target.Node = Node(hub->Comps.mItemSubActivityCompsMarket.mBtnGo);
    target.OnTapped = [] { g_MarketEntered = true; };
    return target.Node != nullptr;
}

// Offers the close button even while entries are untapped, so asking it before FindHubEntry and
// FindHubMarket would end the visit early.
bool FindHubClose(const UIWindow* window, MoveNodes&, MoveTarget& target)
{
    const UI::UIActivity* hub = Shown<UI::UIActivity>(window);
    target.Node = hub != nullptr ? Node(hub->Comps.mBtnClose) : nullptr;
    return target.Node != nullptr;
}

bool FindDiaryClaim(const UIWindow* window, MoveNodes&, MoveTarget& target)
{
    const UI::UIActivityDiary* diary = Shown<UI::UIActivityDiary>(window);
    if (diary == nullptr)
    {
        return false;
    }
    for (const UI::ItemActivityDiaryComps& cell : diary->Comps.mItemActivityDiaryCompsItemsList)
    {
        // A cell under the ad cover is skipped even if it looks claimable; FindDiaryAdCover
        // handles the cover.
        if (Shows(cell.mGameObject) && Shows(cell.mTransRecBg) && !Shows(cell.mTransAdLockbg))
        {
            target.Node = Node(cell.mBtnreceive);
            if (target.Node != nullptr)
            {
                return true;
            }
        }
    }
    return false;
}

bool FindDiaryClaimAll(const UIWindow* window, MoveNodes&, MoveTarget& target)
{
    const UI::UIActivityDiary* diary = Shown<UI::UIActivityDiary>(window);
    // While the gray cover shows, the button is left alone; otherwise the move would keep being
    // offered and the diary's later moves might not get their turn.
    target.Node = diary != nullptr && !Shows(diary->Comps.mTransAllRecGray) ? Node(diary->Comps.mBtnAllRec) : nullptr;
    return target.Node != nullptr;
}

bool FindDiaryChest(const UIWindow* window, MoveNodes&, MoveTarget& target)
{
    const UI::UIActivityDiary* diary = Shown<UI::UIActivityDiary>(window);
    if (diary == nullptr)
    {
        return false;
    }
    for (const UI::ItemProgressDiaryComps& chest : diary->Comps.mItemProgressDiaryCompsItemRewardList)
    {
        if (Shows(chest.mGameObject) && Shows(chest.mTransflare))
        {
            // The tap goes to the chest's own object, not to a separate button; the first chest
            // with its flare showing wins.
            target.Node = Node(chest.mGameObject);
            return target.Node != nullptr;
        }
    }
    return false;
}

bool FindDiaryAdCover(const UIWindow* window, MoveNodes&, MoveTarget& target)
{
    // The const is cast away to call AdLockCell, which hands out a mutable cell; nothing is
    // written through it here.
    auto* diary = const_cast<UI::UIActivityDiary*>(Shown<UI::UIActivityDiary>(window));
    UI::ItemActivityDiaryComps* cell = diary != nullptr ? diary->AdLockCell() : nullptr;
    const int day = diary != nullptr ? diary->TabPage() : -1;
    // One tap for a tab page: if the cover is still there afterwards, it is not tapped again while
    // the diary stays on that page.
    if (cell == nullptr || g_DiaryAdDay == day || !Shows(cell->mTransAdLockbg))
    {
        return false;
    }
    target.Node = Node(cell->mBtnAdUnLock);
    // The page is captured by value, so the mark belongs to the page the cover was found on even
    // if the diary has turned since.
    target.OnTapped = [day] { g_DiaryAdDay = day; };
    return target.Node != nullptr;
}

bool FindDiaryClose(const UIWindow* window, MoveNodes&, MoveTarget& target)
{
    const UI::UIActivityDiary* diary = Shown<UI::UIActivityDiary>(window);
    target.Node = diary != nullptr ? Node(diary->Comps.mBtnClose) : nullptr;
    return target.Node != nullptr;
}

bool FindGrowUpClaim(const UIWindow* window, MoveNodes&, MoveTarget& target)
{
    const UI::UIActivityGrowUp* growUp = Shown<UI::UIActivityGrowUp>(window);
    if (growUp == nullptr)
    {
        return false;
    }
    const auto& cells = growUp->Comps.mItemActivityGrowUpItemsList;
    for (std::size_t i = 0; i < cells.size(); ++i)
    {
        // The ad cover belongs to the last cell alone: with 5 cells only index 4 can be covered,
        // and the others stay claimable while it shows. Writing i + 1 rather than size() - 1 keeps
        // the unsigned arithmetic from wrapping.
        const bool covered = i + 1 == cells.size() && Shows(growUp->Comps.mTransAdLockbg);
        if (Shows(cells[i].mGameObject) && Shows(cells[i].mImglight) && !covered)
        {
            target.Node = Node(cells[i].mBtnreceive);
            if (target.Node != nullptr)
            {
                return true;
            }
        }
    }
    return false;
}

bool FindGrowUpAdCover(const UIWindow* window, MoveNodes&, MoveTarget& target)
{
    const UI::UIActivityGrowUp* growUp = Shown<UI::UIActivityGrowUp>(window);
    // The flag is set on the tap, whatever comes of the ad, so a cover that stays does not keep
    // the player from closing the window.
    if (growUp == nullptr || g_GrowUpAdTried || !Shows(growUp->Comps.mTransAdLockbg))
    {
        return false;
    }
    target.Node = Node(growUp->Comps.mBtnAdUnLock);
    target.OnTapped = [] { g_GrowUpAdTried = true; };
    return target.Node != nullptr;
}

bool FindGrowUpClose(const UIWindow* window, MoveNodes&, MoveTarget& target)
{
    const UI::UIActivityGrowUp* growUp = Shown<UI::UIActivityGrowUp>(window);
    target.Node = growUp != nullptr ? Node(growUp->Comps.mBtnClose) : nullptr;
    return target.Node != nullptr;
}

bool FindRechargeFreeItem(const UIWindow* window, MoveNodes&, MoveTarget& target)
{
    // Once in a while: a tap on an item already taken only shows its tooltip.
    static Revisit visit{600};
    const double now = Time::UnscaledTime();
    const auto* recharge = Shown<UI::UITotalRechargeRewards>(window);
    GameObject* dot = recharge != nullptr ? recharge->Comps.mRedPointCompsFreeGem.mGameObject : nullptr;
    // The dot is null whenever the window is, so this check also covers the use of recharge below.
    if (dot == nullptr || !dot->ActiveInHierarchy() || !visit.Due(now))
    {
        return false;
    }
    target.Node = Node(recharge->Comps.mItemPropNumCompsFreeGem.mOBtnroot);
    target.OnTapped = [now] { visit.Landed(now); };
    return target.Node != nullptr;
}

bool FindDailyClose(const UIWindow* window, MoveNodes&, MoveTarget& target)
{
    const UI::UIDaily* daily = Shown<UI::UIDaily>(window);
    target.Node = daily != nullptr && daily->ClaimDone() ? Node(daily->Comps.mBtnClose) : nullptr;
    return target.Node != nullptr;
}

bool FindBoomMilestone(const UIWindow* window, MoveNodes&, MoveTarget& target)
{
    const UI::UIAssignmentBoomDetail* boom = Shown<UI::UIAssignmentBoomDetail>(window);
    const Game::DataMgrCore* core = Game::DataMgrCore::Instance();
    // While the bar or the key is moving, this finder and FindBoomClose both decline, so the
    // window is left alone until the animations end. The data is checked before the scissors are
    // counted.
    if (boom == nullptr || boom->BarTweening() || boom->KeyFlying() || core == nullptr || core->Data() == nullptr ||
        core->GetPropsNum(Cfg::PropsType::Scissors, 0) < BigInteger(1))
    {
        return false;
    }
    // The loop has no count of its own; it ends at the first index for which Cell returns null.
    for (int i = 0; Transform* cell = boom->Cell(i); ++i)
    {
        Transform* flare = cell->Find(UI::UIAssignmentBoomDetail::FlareChild);
        Transform* link = boom->Link(i);
        // The cell is tested through its parents, the flare by its own flag alone. A cell without
        // a link is passed over even with its flare on.
        if (link != nullptr && cell->GetGameObject().ActiveInHierarchy() && flare != nullptr &&
            flare->GetGameObject().ActiveSelf())
        {
            target.Node = &cell->GetGameObject();
            return true;
        }
    }
    return false;
}

bool FindBoomClose(const UIWindow* window, MoveNodes&, MoveTarget& target)
{
    const UI::UIAssignmentBoomDetail* boom = Shown<UI::UIAssignmentBoomDetail>(window);
    // A milestone still waiting is not looked at here, so FindBoomMilestone has to be asked first.
    target.Node = boom != nullptr && !boom->BarTweening() && !boom->KeyFlying() ? Node(boom->Comps.mBtnBoomClose) : nullptr;
    return target.Node != nullptr;
}

}  // namespace Ostrand::App::Activity
