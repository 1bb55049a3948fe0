/*
 * Each finder here answers whether one particular tap is possible now: it checks the window on top
 * or the main screen, points target.Node at the control and returns true, or returns false. Limits
 * per session live in the file-level flags and counter, which change only inside the OnTapped
 * callbacks, so finding a move without tapping it uses nothing up. Several finders match the same
 * window and the closing ones do not check whether a reward is still open, so a caller has to ask
 * the reward finders before the closing ones. The claim callback also adds to the running totals
 * that ClaimedField prints.
 */
#include "IdleMoves.h"

#include "app/MoveHelpers.h"
#include "core/data/DataMgrCore.h"
#include "liveops/DataMgrIap.h"
#include "liveops/FamilyRef.h"
#include "platform/BigInteger.h"
#include "platform/ui/Selectable.h"
#include "progression/DataMgrAd.h"
#include "ui/shell/UIMain.h"
#include "ui/shell/UniWindowHelper.h"
#include "ui/shop/UIAdBuffer.h"
#include "ui/shop/UIAdVip.h"
#include "ui/shop/UIOffline.h"
#include "ui/shop/UIOfflineAd.h"

namespace Ostrand::App::Idle
{

using namespace Platform;

namespace
{

// A missing purchase manager counts as no payment running, so the pack and close moves are not
// blocked by its absence.
bool PayRunning()
{
    static Game::FamilyRef<Game::DataMgrIap> ref;
    const Game::DataMgrIap* iap = ref.Get();
    return iap != nullptr && iap->IsIapPayRunning();
}

// Once a session each: the extra reward offered, its payout tried, the blessings visited, the
// pack, the gem blessing and the VIP popup.
bool g_ExtraTried = false;
// Separate from g_ExtraTried: that flag guards the reward button of UIOffline, this one the button
// inside UIOfflineAd, so using the first does not use up the second.
bool g_ExtraPayTried = false;
int g_BlessingVisits = 0;
bool g_PackTried = false;
bool g_GemTried = false;
bool g_VipOpened = false;
// The idle reward claimed this run through the window: gold and items.
Platform::BigInteger g_ClaimedGold;
int g_ClaimedItems = 0;

// The main screen's openers look it up by type instead of using the window they are handed,
// because the tab bar lies on top of it.
const UI::UIMain* ShownMain()
{
    const UI::UIMain* main = UI::UniWindowHelper::GetWindow<UI::UIMain>();
    return main != nullptr && main->Visible() ? main : nullptr;
}

// Null for a window of another type, a hidden one or one without a panel, so callers read Comps
// only after this check. A null window also gives null through the dynamic_cast.
template <class W>
const W* Shown(const UIWindow* window)
{
    const W* typed = dynamic_cast<const W*>(window);
    return typed != nullptr && typed->Visible() && typed->Panel() != nullptr ? typed : nullptr;
}

// Node is cleared when the control does not show, but an OnTapped set beforehand stays in the
// target, so the return value decides whether the move counts.
bool Tap(const Component* control, MoveTarget& target)
{
    target.Node = Shows(control) ? &control->GetGameObject() : nullptr;
    return target.Node != nullptr;
}

int Gems()
{
    const Game::DataMgrCore* core = Game::DataMgrCore::Instance();
    return core != nullptr && core->Data() != nullptr ? core->GetPropsNum(Cfg::PropsType::Gem, 0).ToInt32() : 0;
}

// A running blessing hides its button until it ends (in game time, some minutes): the window is
// visited again once a blessing has ended that is free again or is still to take for gems, a few
// times a session.
constexpr int MaxBlessingVisits = 4;

// Only blessings with nextTime below 1 qualify. With a free count of 2, a dayCnt of 2 still passes
// as free, while 3 passes only until the gem blessing has been tried this session.
bool BlessingToTake()
{
    static Game::FamilyRef<Game::DataMgrAd> ref;
    Game::DataMgrAd* ads = ref.WithRecord();
    if (ads == nullptr)
    {
        return false;
    }
    for (Cfg::AdType type : UI::UIAdBuffer::AdTypes)
    {
        const Cfg::Output::CfgAdConfig* cfg = nullptr;
        int dayCnt = 0;
        int totalCnt = 0;
        int nextTime = 0;
        if (ads->GetAd(type, cfg, dayCnt, totalCnt, nextTime) && cfg != nullptr && nextTime < 1 &&
            (dayCnt <= ads->GetAdBuffFreeCnt() || !g_GemTried))
        {
            return true;
        }
    }
    return false;
}

}  // namespace

bool FindOpenOffline(const UIWindow*, MoveNodes&, MoveTarget& target)
{
    const UI::UIMain* main = ShownMain();
    return main != nullptr && Tap(main->Comps.mBtnOffline, target);
}

bool FindOfflineExtra(const UIWindow* window, MoveNodes&, MoveTarget& target)
{
    const UI::UIOffline* idle = Shown<UI::UIOffline>(window);
    if (idle == nullptr || g_ExtraTried || !idle->IsRewardClick())
    {
        return false;
    }
    target.OnTapped = [] { g_ExtraTried = true; };
    return Tap(idle->Comps.mBtnReward, target);
}

// Does not look at g_ExtraTried, so it matches even while the extra reward is still offered.
// FindOfflineExtra has to be asked first or the window closes without it.
bool FindOfflineClaim(const UIWindow* window, MoveNodes&, MoveTarget& target)
{
    const UI::UIOffline* idle = Shown<UI::UIOffline>(window);
    if (idle == nullptr)
    {
        return false;
    }
    // The close claims what the window offers; the button acts a frame after the tap.
    target.OnTapped = []
    {
        // The window is looked up again at tap time instead of capturing idle, which might be gone
        // by then. Its totals can still be read here because the claim itself comes a frame later.
        const UI::UIOffline* open = UI::UniWindowHelper::GetWindow<UI::UIOffline>();
        const Game::DataMgrCore* core = Game::DataMgrCore::Instance();
        const Game::AccountData* data = core != nullptr ? core->Data() : nullptr;
        // Without the window or the account record neither total moves, so gold and items are
        // counted together or not at all.
        if (open == nullptr || data == nullptr)
        {
            return;
        }
        g_ClaimedGold += open->TotalGold();
        if (data->OfflineData && data->OfflineData->weapons)
        {
            for (const auto& [id, count] : *data->OfflineData->weapons)
            {
                // Adds quantities, not distinct ids: two entries with counts 2 and 3 add 5.
                g_ClaimedItems += count;
            }
        }
    };
    return Tap(idle->Comps.mBtnClose, target);
}

std::string ClaimedField()
{
    return g_ClaimedGold.ToString() + "/" + std::to_string(g_ClaimedItems);
}

bool FindOfflineAdReward(const UIWindow* window, MoveNodes&, MoveTarget& target)
{
    const UI::UIOfflineAd* extra = Shown<UI::UIOfflineAd>(window);
    if (extra == nullptr || g_ExtraPayTried)
    {
        return false;
    }
    target.OnTapped = [] { g_ExtraPayTried = true; };
    return Tap(extra->Comps.mBtnReward, target);
}

// Matches as long as the popup shows, even before its reward button was tried, so it belongs after
// FindOfflineAdReward.
bool FindCloseOfflineAd(const UIWindow* window, MoveNodes&, MoveTarget& target)
{
    const UI::UIOfflineAd* extra = Shown<UI::UIOfflineAd>(window);
    return extra != nullptr && Tap(extra->Comps.mBtnClose, target);
}

bool FindOpenAdBuffer(const UIWindow*, MoveNodes&, MoveTarget& target)
{
    const UI::UIMain* main = ShownMain();
    // The first visit needs no blessing check. Visits two to four need BlessingToTake, and once
    // the counter stands at 4 the button is left alone for the session.
    if (main == nullptr || g_BlessingVisits >= MaxBlessingVisits || (g_BlessingVisits > 0 && !BlessingToTake()))
    {
        return false;
    }
    target.OnTapped = [] { ++g_BlessingVisits; };
    return Tap(main->Comps.mBtnAdBuffer, target);
}

bool FindFreeBlessing(const UIWindow* window, MoveNodes&, MoveTarget& target)
{
    const UI::UIAdBuffer* blessings = Shown<UI::UIAdBuffer>(window);
    if (blessings == nullptr)
    {
        return false;
    }
    // The cell list and IsFree share the same index. No session flag is needed: a taken blessing
    // hides its button, so the next call passes over it and finds the next free cell.
    for (int i = 0; i < static_cast<int>(blessings->Comps.mAdBufferCellCompsItemList.size()); ++i)
    {
        const UI::AdBufferCellComps& cell = blessings->Comps.mAdBufferCellCompsItemList[static_cast<size_t>(i)];
        if (blessings->IsFree(i) && Tap(cell.mBtnSeeAd, target))
        {
            return true;
        }
    }
    return false;
}

bool FindBuyBlessingPack(const UIWindow* window, MoveNodes&, MoveTarget& target)
{
    const UI::UIAdBuffer* blessings = Shown<UI::UIAdBuffer>(window);
    // Only pack index 0 is bought; once the window offers another one this move is over. A payment
    // in progress also blocks it, so a second purchase is not started on top.
    if (blessings == nullptr || g_PackTried || blessings->OfferedPack() != 0 || PayRunning())
    {
        return false;
    }
    const auto* buy = blessings->Comps.mShopBuff3PackageCompsItemShopBuff3Package.mBtnbuy;
    target.OnTapped = [] { g_PackTried = true; };
    return Tap(buy, target);
}

bool FindGemBlessing(const UIWindow* window, MoveNodes&, MoveTarget& target)
{
    const UI::UIAdBuffer* blessings = Shown<UI::UIAdBuffer>(window);
    // The price comes from the window itself, and holding exactly the cost is enough.
    if (blessings == nullptr || g_GemTried || Gems() < blessings->Cost())
    {
        return false;
    }
    for (int i = 0; i < static_cast<int>(blessings->Comps.mAdBufferCellCompsItemList.size()); ++i)
    {
        const UI::AdBufferCellComps& cell = blessings->Comps.mAdBufferCellCompsItemList[static_cast<size_t>(i)];
        if (!blessings->IsFree(i) && Tap(cell.mBtnSeeAd, target))
        {
            // Set only after a cell was found, so a pass without a visible paid button leaves the
            // target's callback untouched.
            target.OnTapped = [] { g_GemTried = true; };
            return true;
        }
    }
    return false;
}

bool FindOpenAdVip(const UIWindow* window, MoveNodes&, MoveTarget& target)
{
    const UI::UIAdBuffer* blessings = Shown<UI::UIAdBuffer>(window);
    if (blessings == nullptr || g_VipOpened)
    {
        return false;
    }
    target.OnTapped = [] { g_VipOpened = true; };
    return Tap(blessings->Comps.mBtnInfo, target);
}

bool FindCloseAdBuffer(const UIWindow* window, MoveNodes&, MoveTarget& target)
{
    const UI::UIAdBuffer* blessings = Shown<UI::UIAdBuffer>(window);
    // Waits for a running payment, so the window is not closed under a purchase. Nothing else
    // holds it back, so the other blessing moves have to be asked first.
    return blessings != nullptr && !PayRunning() && Tap(blessings->Comps.mBtnClose, target);
}

bool FindCloseAdVip(const UIWindow* window, MoveNodes&, MoveTarget& target)
{
    const UI::UIAdVip* vip = Shown<UI::UIAdVip>(window);
    return vip != nullptr && Tap(vip->Comps.mBtnClose, target);
}

}  // namespace Ostrand::App::Idle
