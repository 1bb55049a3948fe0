/*
 * Finds the next tap that claims a reward or tries a paid offer in the chapter gifts, the secret
 * shop and the first-charge window. The data managers tell what may be taken, and the shown page
 * and its cells tell whether there is a control to tap. In the secret shop each reward or purchase
 * move works only on its own page, while FindSecretTab walks between the pages. That walk does not
 * ask whether the shown page still has work, so it has to be tried after the page's own moves.
 * Purchases wait while a payment runs and are marked as tried at the tap.
 */
#include "SecretShopMoves.h"

#include "app/MoveHelpers.h"
#include "config/output/CfgDogAdvGuide.h"
#include "config/purchase/CfgShopItem.h"
#include "core/data/DataMgrCore.h"
#include "liveops/DataMgrChapterGift.h"
#include "liveops/DataMgrIap.h"
#include "liveops/DataMgrSecretShop.h"
#include "liveops/DataMgrShop.h"
#include "liveops/FamilyRef.h"
#include "platform/ui/LoopScrollRect.h"
#include "platform/ui/Selectable.h"
#include "ui/shell/UIMain.h"
#include "ui/shell/UniWindowHelper.h"
#include "ui/shop/UIChapterGift.h"
#include "ui/shop/UIFirstCharge.h"
#include "ui/shop/UISecretShop.h"

namespace Ostrand::App::SecretShop
{

using namespace Platform;

namespace
{

// A missing manager reads as no payment running, so the moves that ask are not held up by it.
bool PayRunning()
{
    static Game::FamilyRef<Game::DataMgrIap> ref;
    const Game::DataMgrIap* iap = ref.Get();
    return iap != nullptr && iap->IsIapPayRunning();
}

// The result may be null and is asked for anew at each use; every caller here tests it before use.
Game::DataMgrShop* Shop()
{
    static Game::FamilyRef<Game::DataMgrShop> ref;
    return ref.WithRecord();
}

Game::DataMgrSecretShop* Secret()
{
    static Game::FamilyRef<Game::DataMgrSecretShop> ref;
    return ref.WithRecord();
}

// Paid offers are tried once a session: a refused or failed order is not pressed again and again.
bool g_SevenTried = false;
// Read by WeekCardWork as well as by the purchase, so once the card was tried the tab walk no
// longer goes back to buy it.
bool g_WeekTried = false;
bool g_FirstChargeTried = false;

// A control that shows and takes taps.
template <class C>
bool Pressable(const C* control)
{
    // Stricter than Shows alone: a button that is visible but disabled is refused, so a purchase
    // is not marked as tried by a tap that could do nothing.
    return Shows(control) && control->Interactable();
}

// What the player did in one opening of the secret shop (a window opened anew starts over).
struct Visit
{
    const UIWindow* Window = nullptr;
    bool Open = false;
    // A bit set: bit n is set once page n was shown, and bit 8 marks the one extra return to the
    // week card. Page numbers must stay below 8 to keep clear of it.
    unsigned Tabs = 0;
};

Visit& VisitOf(const UIWindow* window)
{
    static Visit visit;
    const bool open = window != nullptr && window->Visible();
    // Starts over for a different window, and for the same window when it was last recorded as not
    // visible. Otherwise the pages already seen are kept.
    if (window != visit.Window || (open && !visit.Open))
    {
        visit = Visit{window, open, 0};
    }
    visit.Open = open;
    return visit;
}

const UI::UISecretShop* ShownShop(const UIWindow* window)
{
    const auto* shop = dynamic_cast<const UI::UISecretShop*>(window);
    return shop != nullptr && Shows(shop->Comps.mBtnClose) ? shop : nullptr;
}

// Keeps the table's order, which the callers depend on: in sub page 1, row 0 is the free gift, row
// 1 the seven-day pack and the rows from 2 on are its days. A missing table gives an empty list.
std::vector<const Cfg::Purchase::CfgShopItem*> SubPage(int subPage)
{
    std::vector<const Cfg::Purchase::CfgShopItem*> rows;
    if (auto* table = Cfg::Purchase::TbShopItem::Instance())
    {
        for (const auto* row : table->DataList())
        {
            if (row->Page == Cfg::ShopItemPage::SecretShop && row->SubPage == subPage)
            {
                rows.push_back(row);
            }
        }
    }
    return rows;
}

bool Allow(const Cfg::Purchase::CfgShopItem& cfg)
{
    Game::DataMgrShop* shop = Shop();
    return shop != nullptr && shop->ShopAllowBuy(cfg);
}

bool DayPageWork()
{
    const auto rows = SubPage(1);
    // This also guards the two fixed positions read next.
    if (rows.size() < 2)
    {
        return false;
    }
    // The free gift counts whenever it is allowed, the pack only until it was tried, so a refused
    // order does not keep drawing the player back to this page.
    if (Allow(*rows[0]) || (!g_SevenTried && Allow(*rows[1])))
    {
        return true;
    }
    Game::DataMgrSecretShop* secret = Secret();
    Game::DataMgrShop* shop = Shop();
    // Day numbers start at 0 and their rows at 2, hence i - 2: with five rows, rows 2, 3 and 4 are
    // days 0, 1 and 2.
    for (size_t i = 2; i < rows.size() && secret != nullptr && shop != nullptr; ++i)
    {
        // A day waits when it is open and taken fewer times than its limit: with a limit of 1, a
        // count of 0 waits and a count of 1 is done.
        if (secret->IsAllowIapDayGiftCnt(int(i - 2)) && shop->GetShopBuyCnt(*rows[i]) < rows[i]->PurchaseLimit)
        {
            return true;
        }
    }
    return false;
}

bool WeekCardWork()
{
    Game::DataMgrShop* shop = Shop();
    Game::DataMgrSecretShop* secret = Secret();
    // An owned card is worth a visit only for its daily reward, a card not owned only for a
    // purchase not yet tried.
    return shop != nullptr && secret != nullptr &&
           (shop->IsBuyWeekCard() ? secret->IsAllowRecWeekCardDayReward() : !g_WeekTried);
}

// A reached milestone not claimed yet.
bool MilestoneWaits()
{
    static Game::FamilyRef<Game::DataMgrChapterGift> ref;
    const Game::DataMgrChapterGift* gifts = ref.WithRecord();
    const Game::DataMgrCore* core = Game::DataMgrCore::Instance();
    auto* table = Cfg::Output::TbDogAdvGuide::Instance();
    if (gifts == nullptr || core == nullptr || core->Data() == nullptr || table == nullptr)
    {
        return false;
    }
    for (const auto* row : table->DataList())
    {
        // The stage reached counts too: with 120 as the highest stage, rows at 100 and 120 qualify
        // and one at 130 does not.
        if (row->StageId <= core->Data()->MaxMainStageId && !gifts->IsRecChapterGiftData(row->StageId))
        {
            return true;
        }
    }
    return false;
}

}  // namespace

bool FindOpenChapterGift(const UIWindow*, MoveNodes&, MoveTarget& target)
{
    // A few visits a session: a milestone whose chapter tab lies out of view is left for later.
    static int opened = 0;
    // The count rises at the tap and is never reset, so after three taps the button is left alone
    // until the program is started again.
    constexpr int MaxOpens = 3;
    // The main window is looked up instead of cast from the argument, because the window on top
    // may be another one.
    const UI::UIMain* main = UI::UniWindowHelper::GetWindow<UI::UIMain>();
    if (main == nullptr || opened >= MaxOpens || !main->Visible() || !Shows(main->Comps.mBtnChapterGift) ||
        PayRunning() || !MilestoneWaits())
    {
        return false;
    }
    target.Node = &main->Comps.mBtnChapterGift->GetGameObject();
    target.OnTapped = [] { ++opened; };
    return true;
}

bool FindChapterMilestone(const UIWindow* window, MoveNodes&, MoveTarget& target)
{
    const auto* gifts = dynamic_cast<const UI::UIChapterGift*>(window);
    // Cells are read only after the opening has ended and the close button shows.
    if (gifts == nullptr || gifts->IsOpening() || !Shows(gifts->Comps.mBtnClose))
    {
        return false;
    }
    // Rewards of the shown chapter come before the tabs, so a chapter is emptied before it is
    // left.
    for (Transform* cell : gifts->Comps.mLVSRectReward->Cells())
    {
        // The cells are plain transforms, so their parts are found by node name. These strings
        // must match the names in the cell's layout, or the cell is passed over without any error.
        GameObject* dot = cell != nullptr ? FindByName(*cell, "mRedPointCompsRedPoint") : nullptr;
        GameObject* button = cell != nullptr ? FindByName(*cell, "mBtnProp") : nullptr;
        if (dot != nullptr && dot->ActiveInHierarchy() && button != nullptr && button->ActiveInHierarchy())
        {
            target.Node = button;
            return true;
        }
    }
    // Nothing left in this chapter: another chapter's tab with its red dot.
    for (Transform* cell : gifts->Comps.mLHSRectTab->Cells())
    {
        GameObject* dot = cell != nullptr ? FindByName(*cell, "mRedPointCompsItemRedPoint") : nullptr;
        GameObject* tab = cell != nullptr ? FindByName(*cell, "mBtnChapter") : nullptr;
        if (dot != nullptr && dot->ActiveInHierarchy() && tab != nullptr && tab->ActiveInHierarchy())
        {
            target.Node = tab;
            return true;
        }
    }
    return false;
}

// Played while the tab bar is on top, ahead of the board's endless work.
bool FindOpenSecretShop(const UIWindow*, MoveNodes&, MoveTarget& target)
{
    // Set at the tap and never cleared, so the shop is opened once a session; what is to be done
    // inside has to be finished in that one opening.
    static bool opened = false;
    const UI::UIMain* main = UI::UniWindowHelper::GetWindow<UI::UIMain>();
    if (main == nullptr || opened || !main->Visible() || !Shows(main->Comps.mBtnBlackShop) || PayRunning())
    {
        return false;
    }
    target.Node = &main->Comps.mBtnBlackShop->GetGameObject();
    target.OnTapped = [] { opened = true; };
    return true;
}

bool FindFreeGift(const UIWindow* window, MoveNodes&, MoveTarget& target)
{
    const UI::UISecretShop* shop = ShownShop(window);
    const auto rows = SubPage(1);
    // The empty test must stand before rows[0]. Once the gift is claimed and no longer allowed,
    // the move ends by itself and needs no mark.
    if (shop == nullptr || shop->SelectIndex() != UI::UISecretShop::PageDay || rows.empty() || !Allow(*rows[0]))
    {
        return false;
    }
    const auto& cell = shop->Comps.mSecretShopDayGiftStyle1CompsItemSecretShopDayGiftStyle1.mRewardPropCompsItemRewardProp;
    target.Node = Shows(cell.mOBtnroot) ? &cell.mOBtnroot->GetGameObject() : nullptr;
    return target.Node != nullptr;
}

bool FindBuySevenDayPack(const UIWindow* window, MoveNodes&, MoveTarget& target)
{
    const UI::UISecretShop* shop = ShownShop(window);
    if (shop == nullptr || shop->SelectIndex() != UI::UISecretShop::PageDay || PayRunning() || g_SevenTried)
    {
        return false;
    }
    const auto* button = shop->Comps.mSecretShopDayStyle2CompsItemSecretShopDayStyle2.mBtnBuy;
    target.Node = Pressable(button) ? &button->GetGameObject() : nullptr;
    // The mark is set by the tap, whatever becomes of the order. DayPageWork reads the same flag.
    target.OnTapped = [] { g_SevenTried = true; };
    return target.Node != nullptr;
}

bool FindClaimDayPack(const UIWindow* window, MoveNodes&, MoveTarget& target)
{
    const UI::UISecretShop* shop = ShownShop(window);
    Game::DataMgrSecretShop* secret = Secret();
    Game::DataMgrShop* data = Shop();
    if (shop == nullptr || shop->SelectIndex() != UI::UISecretShop::PageDay || secret == nullptr || data == nullptr)
    {
        return false;
    }
    const auto& packs = shop->DayPacks();
    for (size_t i = 0; i < packs.size(); ++i)
    {
        // Cell, pack and day share the index i here, without the offset of 2 that DayPageWork
        // needs for its rows.
        Transform* cell = shop->Comps.mLVSRectDays->CellOf(int(i));
        if (cell == nullptr || !secret->IsAllowIapDayGiftCnt(int(i)) ||
            data->GetShopBuyCnt(*packs[i]) >= packs[i]->PurchaseLimit)
        {
            // A day with no cell, not open yet or already taken does not end the search; a later
            // day may still be ready.
            continue;
        }
        GameObject* button = FindByName(*cell, "mBtnBuy");
        if (button != nullptr && button->ActiveInHierarchy())
        {
            target.Node = button;
            return true;
        }
    }
    return false;
}

bool FindBuyWeekCard(const UIWindow* window, MoveNodes&, MoveTarget& target)
{
    const UI::UISecretShop* shop = ShownShop(window);
    Game::DataMgrShop* data = Shop();
    // An owned card ends this move and makes way for FindWeekCardReward, which taps the same
    // button.
    if (shop == nullptr || shop->SelectIndex() != UI::UISecretShop::PageVipCard || data == nullptr ||
        data->IsBuyWeekCard() || PayRunning() || g_WeekTried)
    {
        return false;
    }
    const auto* button = shop->Comps.mSecretShopPrivilegeStyle2CompsWeek.mBtnBuy;
    target.Node = Pressable(button) ? &button->GetGameObject() : nullptr;
    target.OnTapped = [] { g_WeekTried = true; };
    return target.Node != nullptr;
}

bool FindWeekCardReward(const UIWindow* window, MoveNodes&, MoveTarget& target)
{
    const UI::UISecretShop* shop = ShownShop(window);
    Game::DataMgrShop* data = Shop();
    Game::DataMgrSecretShop* secret = Secret();
    if (shop == nullptr || shop->SelectIndex() != UI::UISecretShop::PageVipCard || data == nullptr ||
        secret == nullptr || !data->IsBuyWeekCard() || !secret->IsAllowRecWeekCardDayReward())
    {
        return false;
    }
    // The button that sells the card also hands out its daily reward. The ownership test above is
    // what keeps this tap from being a purchase, so it must not be dropped.
    const auto* button = shop->Comps.mSecretShopPrivilegeStyle2CompsWeek.mBtnBuy;
    target.Node = Pressable(button) ? &button->GetGameObject() : nullptr;
    return target.Node != nullptr;
}

bool FindPayingDayStep(const UIWindow* window, MoveNodes&, MoveTarget& target)
{
    const UI::UISecretShop* shop = ShownShop(window);
    if (shop == nullptr || shop->SelectIndex() != UI::UISecretShop::PageTotalIap)
    {
        return false;
    }
    for (Transform* cell : shop->Comps.mLVSRectTotalIap->Cells())
    {
        GameObject* button = cell != nullptr ? FindByName(*cell, "mBtnBuy") : nullptr;
        const auto* selectable = button != nullptr ? button->GetComponent<Selectable>() : nullptr;
        // No record is asked on this page: the first button that shows and is interactable marks
        // the step to claim.
        if (button != nullptr && button->ActiveInHierarchy() && selectable != nullptr && selectable->Interactable())
        {
            target.Node = button;
            return true;
        }
    }
    return false;
}

bool FindSecretTab(const UIWindow* window, MoveNodes&, MoveTarget& target)
{
    const UI::UISecretShop* shop = ShownShop(window);
    // The page is not switched under a running payment.
    if (shop == nullptr || PayRunning())
    {
        return false;
    }
    Visit& visit = VisitOf(window);
    // Marks whichever page is shown, however it was reached: index 2 sets the bit with value 4.
    // The window may open on any page, and that one is then not visited a second time by the loop
    // below.
    visit.Tabs |= 1u << unsigned(shop->SelectIndex());
    for (int tab : {UI::UISecretShop::PageVipCard, UI::UISecretShop::PageTotalIap})
    {
        if ((visit.Tabs & (1u << unsigned(tab))) == 0)
        {
            // No callback is needed, since the page is marked when it is next seen as shown. A tap
            // that did not switch the page is simply found again.
            target.Node = &shop->Comps.Tab(tab)->GetGameObject();
            return true;
        }
    }
    // Back to the day page while it has something to take.
    if (shop->SelectIndex() != UI::UISecretShop::PageDay && DayPageWork())
    {
        target.Node = &shop->Comps.Tab(UI::UISecretShop::PageDay)->GetGameObject();
        return true;
    }
    if (shop->SelectIndex() != UI::UISecretShop::PageVipCard && WeekCardWork() &&
        (visit.Tabs & (1u << 8)) == 0)
    {
        // Set as soon as the move is found, so the return is offered once in a visit even if the
        // reward or the purchase is still waiting afterwards.
        visit.Tabs |= 1u << 8;
        target.Node = &shop->Comps.Tab(UI::UISecretShop::PageVipCard)->GetGameObject();
        return true;
    }
    return false;
}

bool FindBuyFirstCharge(const UIWindow* window, MoveNodes&, MoveTarget& target)
{
    const auto* gift = dynamic_cast<const UI::UIFirstCharge*>(window);
    // A window of another class also gives a null offer, so the next condition may use gift after
    // testing the offer alone.
    const Cfg::Purchase::CfgShopItem* offer = gift != nullptr ? gift->Offer(0) : nullptr;
    // Only the first pack is bought, and only while it is the one shown, because the buy button
    // acts for the shown pack.
    if (offer == nullptr || gift->PackIndex() != 0 || PayRunning() || g_FirstChargeTried || !Allow(*offer))
    {
        return false;
    }
    const auto* button = gift->Comps.mBtnBuy;
    target.Node = Pressable(button) ? &button->GetGameObject() : nullptr;
    target.OnTapped = [] { g_FirstChargeTried = true; };
    return target.Node != nullptr;
}

}  // namespace Ostrand::App::SecretShop
