/*
 * Each finder inspects the market HUD or the offline popup and, when its move is possible, fills
 * the target and returns true. The HUD moves require that no workbench frame is open, while the
 * unlock, upgrade and close moves act on an open frame. Some decisions come from the rules data
 * (what can be bought or claimed) and others from what the screen shows, such as a white price or
 * a missing grey overlay. The order in which a caller asks matters: FindCloseFrame and FindLeave
 * do not check whether better moves remain, so they belong after the others.
 */
#include "app/moves/MarketMoves.h"

#include <optional>

#include "app/MoveHelpers.h"
#include "liveops/FamilyRef.h"
#include "minigames/DataMgrGameMarket.h"
#include "minigames/GameMarketMgr.h"
#include "minigames/MarketWorkbench.h"
#include "minigames/MarketWorkbenchView.h"
#include "platform/Color.h"
#include "platform/render/Camera.h"
#include "platform/ui/TestPointer.h"
#include "ui/market/UIGameMarketMain.h"
#include "ui/market/UIMarketOffline.h"

namespace Ostrand::App::Market
{

using namespace Platform;
using UI::UIGameMarketMain;

namespace
{

// Long enough for a few repeats of the upgrade button.
constexpr double UpgradeHoldSeconds = 1.5;

// Null for other windows and for a null pointer, which is how the HUD finders decline a window
// that is not theirs.
const UIGameMarketMain* Hud(const UIWindow* window) { return dynamic_cast<const UIGameMarketMain*>(window); }

Game::DataMgrGameMarket* Rules()
{
    static Game::FamilyRef<Game::DataMgrGameMarket> ref;
    return ref.WithRecord();
}

// The price colour stands in for an affordability check: a price the player cannot pay shows red.
// The comparison is exact, so a tinted or faded white counts as not payable.
bool White(const Text* text) { return text != nullptr && text->GetColor() == Color::White(); }

// The tab bar and the frames are free: no frame covers the HUD.
bool NoFrame(const UIGameMarketMain& hud)
{
    const auto& c = hud.Comps;
    // A frame is judged by the parent of its mask, the node that holds the whole frame, and not by
    // the mask button alone.
    const Transform* unlock = c.mWorkbenchUnlockCompsSubWorkbenchUnlock.mOBtnMask->GetTransform().Parent();
    const Transform* upgrade = c.mWorkbenchUpgradeCompsSubWorkbenchUpgrade.mOBtnMask->GetTransform().Parent();
    return !Shows(unlock) && !Shows(upgrade);
}

// Node is set before visibility is tested, so only the return value tells whether the tab can be
// tapped. The index must lie within the tab list.
bool TapTab(const UIGameMarketMain& hud, int tab, MoveTarget& target)
{
    const UI::UIButtonSuper* button = hud.Comps.mMainTabTogCompsItemList[static_cast<std::size_t>(tab)].mBtnTab;
    target.Node = &button->GetGameObject();
    return Shows(button);
}

// The first cell of a list whose named button shows without its grey overlay, and that button.
GameObject* OpenButton(const LoopScrollRect& list, std::string_view button, std::string_view gray)
{
    // The overlay is searched beneath the button, not in the whole cell. A button without an
    // overlay counts as open; one whose overlay is switched on is skipped and the search goes on
    // to the next cell. Empty cell slots are passed over.
    for (Transform* cell : list.Cells())
    {
        GameObject* node = cell != nullptr ? FindByName(*cell, button) : nullptr;
        GameObject* grey = node != nullptr ? FindByName(node->GetTransform(), gray) : nullptr;
        if (Shows(node != nullptr ? node->GetRectTransform() : nullptr) && (grey == nullptr || !grey->ActiveSelf()))
        {
            return node;
        }
    }
    return nullptr;
}

// Reads the visible list, so it can be true only while tab 0 is current. From another tab it is
// false even if an upgrade is affordable, which is why FindAbilityTab asks the rules instead.
bool AbilityAffordable(const UIGameMarketMain& hud)
{
    return hud.CurIndex() == 0 && OpenButton(*hud.Comps.mLVSRectAbility, "BtnUpgrade", "Gray") != nullptr;
}

// A workbench with something the player can do now: unlock it, open its sites, or upgrade it.
int WorkbenchToTap()
{
    const Game::DataMgrGameMarket* rules = Rules();
    if (rules == nullptr)
    {
        return -1;
    }
    // The lowest type wins: if 1 and 2 both qualify, 1 is returned, and 2 gets its turn once 1 has
    // nothing left to do. The result -1 means no workbench qualifies.
    for (int type = 0; type < GameMarket::GameMarketMgr::WorkbenchCount; ++type)
    {
        if (rules->CanMarketWorkbenchUnlockWithCost(type) || rules->HasWorkbenchSiteCanUnlock(type) ||
            rules->MarketWorkbenchCanUpgrade(type))
        {
            return type;
        }
    }
    return -1;
}

}  // namespace

// Switches to tab 0 only from another tab and only when the rules report an upgrade, since the
// ability list cannot be judged until its tab is current.
bool FindAbilityTab(const UIWindow* window, MoveNodes&, MoveTarget& target)
{
    const UIGameMarketMain* hud = Hud(window);
    const Game::DataMgrGameMarket* rules = Rules();
    return hud != nullptr && rules != nullptr && hud->CurIndex() != 0 && NoFrame(*hud) &&
           rules->HasMarketAbilityCanUpgrade() && TapTab(*hud, 0, target);
}

bool FindBuyAbility(const UIWindow* window, MoveNodes&, MoveTarget& target)
{
    const UIGameMarketMain* hud = Hud(window);
    // AbilityAffordable includes the check for tab 0, so this move waits until FindAbilityTab has
    // brought that tab up.
    if (hud == nullptr || !NoFrame(*hud) || !AbilityAffordable(*hud))
    {
        return false;
    }
    target.Node = OpenButton(*hud->Comps.mLVSRectAbility, "BtnUpgrade", "Gray");
    return target.Node != nullptr;
}

bool FindQuestTab(const UIWindow* window, MoveNodes&, MoveTarget& target)
{
    const UIGameMarketMain* hud = Hud(window);
    const Game::DataMgrGameMarket* rules = Rules();
    // While tab 0 still lists an affordable ability the quest tab waits, so the purchases are
    // finished before the tab changes.
    return hud != nullptr && rules != nullptr && hud->CurIndex() != 1 && NoFrame(*hud) && !AbilityAffordable(*hud) &&
           rules->HasMarketQuestCanGet() && TapTab(*hud, 1, target);
}

bool FindClaimQuest(const UIWindow* window, MoveNodes&, MoveTarget& target)
{
    const UIGameMarketMain* hud = Hud(window);
    // The quest list is read only while tab 1 is current, the tab FindQuestTab opens.
    if (hud == nullptr || hud->CurIndex() != 1 || !NoFrame(*hud))
    {
        return false;
    }
    target.Node = OpenButton(*hud->Comps.mLVSRectTask, "BtnReceive", "ReceiveGray");
    return target.Node != nullptr;
}

bool FindUnlockWorkbench(const UIWindow* window, MoveNodes&, MoveTarget& target)
{
    const UIGameMarketMain* hud = Hud(window);
    if (hud == nullptr)
    {
        return false;
    }
    const UI::WorkbenchUnlockComps& frame = hud->Comps.mWorkbenchUnlockCompsSubWorkbenchUnlock;
    // There is no NoFrame test here, as the open frame is what this move works on. With a price
    // that is not white the move declines and FindCloseFrame can dismiss the frame.
    if (!Shows(frame.mBtnUnlock) || !White(frame.mTmpBtnCost))
    {
        return false;
    }
    target.Node = &frame.mBtnUnlock->GetGameObject();
    return true;
}

bool FindHoldUpgrade(const UIWindow* window, MoveNodes&, MoveTarget& target)
{
    const UIGameMarketMain* hud = Hud(window);
    if (hud == nullptr)
    {
        return false;
    }
    const UI::WorkbenchUpgradeComps& frame = hud->Comps.mWorkbenchUpgradeCompsSubWorkbenchUpgrade;
    // The grey cover is checked as well as the price, because the button can show while the cover
    // blocks it.
    if (!Shows(frame.mBtnUpgrade) || Shows(frame.mTransBtnGray) || !White(frame.mTmpBtnCost))
    {
        return false;
    }
    target.Node = &frame.mBtnUpgrade->GetGameObject();
    // A held press lets the button repeat, so one move can buy several upgrade levels.
    target.HoldSeconds = UpgradeHoldSeconds;
    return true;
}

// Both masks are cast to Button so that the braced list has a single element type. The price is
// not tested here, so the unlock and upgrade moves have to be asked first or a usable frame would
// be closed.
bool FindCloseFrame(const UIWindow* window, MoveNodes&, MoveTarget& target)
{
    const UIGameMarketMain* hud = Hud(window);
    if (hud == nullptr)
    {
        return false;
    }
    // A frame whose button the player cannot use any more (its price shows red, or at the top) is
    // dismissed by its mask.
    for (const Button* mask : {static_cast<const Button*>(hud->Comps.mWorkbenchUnlockCompsSubWorkbenchUnlock.mOBtnMask),
                               static_cast<const Button*>(hud->Comps.mWorkbenchUpgradeCompsSubWorkbenchUpgrade.mOBtnMask)})
    {
        if (Shows(mask))
        {
            target.Node = &mask->GetGameObject();
            return true;
        }
    }
    return false;
}

bool FindTapWorkbench(const UIWindow* window, MoveNodes&, MoveTarget& target)
{
    const UIGameMarketMain* hud = Hud(window);
    const GameMarket::GameMarketMgr* market = GameMarket::GameMarketMgr::Instance();
    // Needs the market logic running, no frame over the HUD and no affordable ability in the
    // current list, so abilities are bought before workbenches are tapped.
    if (hud == nullptr || market == nullptr || !market->LogicUpdating() || !NoFrame(*hud) || AbilityAffordable(*hud))
    {
        return false;
    }
    const int type = WorkbenchToTap();
    const GameMarket::MarketWorkbench* bench = type >= 0 ? market->Workbench(type) : nullptr;
    GameObject* listener = bench != nullptr && bench->View != nullptr ? bench->View->Listener.Get() : nullptr;
    const Camera* camera = market->MarketcCamera();
    // Every missing link ends here as an empty point: type -1 gives no bench, no bench gives no
    // listener, and no listener or camera gives nullopt.
    const std::optional<Vector2> at =
        listener != nullptr && camera != nullptr ? TestPointer::ScreenCenter(*listener, *camera) : std::nullopt;
    if (!at)
    {
        return false;
    }
    // A scene object has no rectangle: the tap goes down and up at its point on screen.
    target.Node = listener;
    // Start and end are the same point, so a bench at (300, 420) is pressed and released there
    // with a single move step.
    target.Drag = true;
    target.DragFrom = *at;
    target.DragTo = *at;
    target.DragMoves = 1;
    return true;
}

bool FindLeave(const UIWindow* window, MoveNodes&, MoveTarget& target)
{
    const UIGameMarketMain* hud = Hud(window);
    // Checks only that no frame is open, not whether purchases, quests or workbenches remain.
    // Asked too early, it would leave the market with work undone.
    return hud != nullptr && NoFrame(*hud) && TapTab(*hud, UIGameMarketMain::LeaveTab, target);
}

bool FindCollectOffline(const UIWindow* window, MoveNodes&, MoveTarget& target)
{
    const auto* popup = dynamic_cast<const UI::UIMarketOffline*>(window);
    // The popup has two panels, each with its own close button. The panel is tested too, so this
    // move acts only while the normal one shows.
    if (popup == nullptr || !Shows(popup->Comps.mTransNormal) || !Shows(popup->Comps.mBtnClose))
    {
        return false;
    }
    target.Node = &popup->Comps.mBtnClose->GetGameObject();
    return true;
}

bool FindLeaveOfflineBonus(const UIWindow* window, MoveNodes&, MoveTarget& target)
{
    const auto* popup = dynamic_cast<const UI::UIMarketOffline*>(window);
    // The counterpart for the bonus panel, which is left through its own close button without
    // taking the bonus.
    if (popup == nullptr || !Shows(popup->Comps.mTransOfflineAd) || !Shows(popup->Comps.mBtnAdClose))
    {
        return false;
    }
    target.Node = &popup->Comps.mBtnAdClose->GetGameObject();
    return true;
}

}  // namespace Ostrand::App::Market
