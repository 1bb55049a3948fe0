/*
 * Shows up to two packs that hold a given prop and rebuilds the whole display whenever something
 * is bought. OnOpen stores the prop id and calls SetData, which clears the old state through
 * ResetItem, searches the daily and weekly pages, and for each hit starts a countdown and fills
 * the card. The two timer handles are the state carried between calls: they must be killed before
 * new ones are stored and before the window goes away, because their callbacks reach back into it.
 */
#include "ui/shop/UIShopResPop.h"

#include "config/global/CfgProps.h"
#include "config/purchase/CfgShopItem.h"
#include "core/events/ShopEvents.h"
#include "core/l10n/L10nHelper.h"
#include "core/util/TimeHelper.h"
#include "liveops/DataMgrShop.h"
#include "liveops/FamilyRef.h"
#include "platform/Format.h"
#include "platform/GameObject.h"
#include "platform/tween/TweenEngine.h"
#include "ui/shell/UniWindowHelper.h"
#include "ui/shop/ShopItemExt.h"

namespace Ostrand::UI
{

using namespace Platform;
using Cfg::Purchase::CfgShopItem;

namespace
{

// Both overloads accept null, so a holder lacking an optional node can be passed without a check.
void Show(Component* c, bool shown)
{
    if (c != nullptr)
    {
        c->GetGameObject().SetActive(shown);
    }
}

void Show(GameObject* go, bool shown)
{
    if (go != nullptr)
    {
        go->SetActive(shown);
    }
}

Game::DataMgrShop* Shop()
{
    static Game::FamilyRef<Game::DataMgrShop> ref;
    return ref.WithRecord();
}

bool AllowBuy(const CfgShopItem& cfg)
{
    Game::DataMgrShop* shop = Shop();
    return shop != nullptr && shop->ShopAllowBuy(cfg);
}

// The first buyable pack of a page, in table order, that holds the prop.
const CfgShopItem* FirstPackWith(Cfg::ShopItemPage page, int propId)
{
    auto* table = Cfg::Purchase::TbShopItem::Instance();
    if (table == nullptr)
    {
        return nullptr;
    }
    for (const CfgShopItem* row : table->DataList())
    {
        if (row->Page != page)
        {
            continue;
        }
        for (const Cfg::ShopItem& entry : row->ShopItems)
        {
            // The shop is asked only about packs that hold the prop. A pack that is no longer
            // buyable does not end the search; a later row of the page may still match.
            if (entry.Index == propId && AllowBuy(*row))
            {
                return row;
            }
        }
    }
    return nullptr;
}

// Clearing the handle makes a second call harmless, so ResetItem and OnDestroy can both run it on
// any timer.
void KillTimer(TweenHandle& timer)
{
    if (timer)
    {
        timer->Kill();
        timer = nullptr;
    }
}

}  // namespace

void UIShopResPop::OnCreate()
{
    Comps.mBtnClose->OnClick().AddListener([this] { OnBtnCloseClicked(); });
}

void UIShopResPop::OnOpen()
{
    const auto* datum = UserDatas().GetIf<const Cfg::Global::CfgProps*>(0);
    // Covers both a missing or differently typed entry and a stored null row. The window closes
    // before a listener is added or a pack is searched.
    if (datum == nullptr || *datum == nullptr)
    {
        OnBtnCloseClicked();
        return;
    }
    _showCfgPropId = (*datum)->Id;
    // Reacts to a purchase of any offer, not just the shown ones: SetData searches again, so a
    // used-up pack gives way to the next one or the popup closes.
    eventGroup.Add<Game::ShopItemBuySuccessEvent>([this](Game::ShopItemBuySuccessEvent&) { SetData(); });
    SetData();
}

void UIShopResPop::OnClose()
{
    // The countdowns go on; one that ends while the popup is closed changes nothing.
    eventGroup.RemoveAll();
}

void UIShopResPop::OnDestroy()
{
    // The completion callbacks capture this and the step callbacks capture a label of this window,
    // so neither may run after its destruction.
    KillTimer(_dayTimer);
    KillTimer(_weekTimer);
}

void UIShopResPop::ResetItem()
{
    Show(Comps.mTransDay, false);
    Show(Comps.mTransWeek, false);
    Show(Comps.mItemShopDayPackageCompsDayItem.mGameObject, false);
    Show(Comps.mItemShopWeekPackageCompsWeekItem.mGameObject, false);
    KillTimer(_dayTimer);
    KillTimer(_weekTimer);
}

void UIShopResPop::SetData()
{
    // Has to come first. An old countdown left running would go on writing to the same label as
    // the new one and could close the popup at its own end.
    ResetItem();
    const CfgShopItem* day = FirstPackWith(Cfg::ShopItemPage::Daily, _showCfgPropId);
    const CfgShopItem* week = FirstPackWith(Cfg::ShopItemPage::Weekly, _showCfgPropId);
    if (day == nullptr && week == nullptr)
    {
        OnBtnCloseClicked();
        return;
    }
    // Lets one loop serve both pages. The weekly card is handled through the daily holder's type,
    // which is also what FillPack takes.
    struct Section
    {
        const CfgShopItem* Pack;
        RectTransform* Root;
        Text* Time;
        TweenHandle* Timer;
        ItemShopDayPackageComps* Card;
        int From;
    };
    const Section sections[] = {
        {day, Comps.mTransDay, Comps.mTmpDayTime, &_dayTimer, &Comps.mItemShopDayPackageCompsDayItem,
         day != nullptr ? Game::TimeHelper::GetDayInterval() : 0},
        {week, Comps.mTransWeek, Comps.mTmpWeekTime, &_weekTimer, &Comps.mItemShopWeekPackageCompsWeekItem,
         week != nullptr ? Game::TimeHelper::GetWeekEndInterval() : 0},
    };
    for (const Section& s : sections)
    {
        if (s.Pack == nullptr)
        {
            continue;
        }
        Show(s.Root, true);
        s.Time->SetText(Game::TimeHelper::Seconds2MaxUnit(s.From));
        // The callback captures this copy of the pointer; the sections array is gone by the time
        // the tween steps. From is both the start value and the duration, so with linear easing
        // the value falls by one per second: starting at 3600, it stands at 3000 after 600
        // seconds.
        Text* label = s.Time;
        // Either countdown's end closes the whole popup.
        *s.Timer = TweenEngine::Current().Value(s.From, 0, double(s.From),
                                                [label](int value) { label->SetText(Game::TimeHelper::Seconds2MaxUnit(value)); });
        (*s.Timer)->SetEase(Ease::Linear);
        (*s.Timer)->OnComplete([this] { OnBtnCloseClicked(); });
        Show(s.Card->mGameObject, true);
        FillPack(*s.Card, *s.Pack);
    }
}

void UIShopResPop::FillPack(ItemShopDayPackageComps& card, const CfgShopItem& pack)
{
    Game::DataMgrShop* shop = Shop();
    card.mTmpBuyTxt->SetText(pack.GetSdkPrice());
    card.mTmpDisCount->SetText(
        Format::Composite(Game::L10nHelper::GetLanguage(ShopItemExt::DiscountTextId), pack.DiscountValue));
    card.mTmpTitle->SetText(Format::Composite(Game::L10nHelper::ToLaunguageTxt(pack.Name),
                                              shop != nullptr ? shop->GetShopBuyCnt(pack) : 0, pack.PurchaseLimit));
    Show(card.mTransBuyGray, !AllowBuy(pack));
    // The same card is filled again after each purchase. Without this, one click would also run
    // the handlers of earlier fills, perhaps for another pack.
    card.mBtnBuy->OnClick().RemoveAllListeners();
    // The listener keeps the row's address, so pack must be a lasting table row and not a
    // temporary.
    const CfgShopItem* offer = &pack;
    card.mBtnBuy->OnClick().AddListener([offer] { ShopItemExt::HandlerShopItem(*offer); });
    // Walks the card's slots, not the pack's items: with three slots and two items, slots 0 and 1
    // are filled and slot 2 is hidden. Hiding matters because an earlier pack may have used that
    // slot.
    for (size_t i = 0; i < card.mItemShopQualityPropCompsItemList.size(); ++i)
    {
        ItemShopQualityPropComps& slot = card.mItemShopQualityPropCompsItemList[i];
        const bool shown = i < pack.ShopItems.size();
        Show(slot.mGameObject, shown);
        if (shown)
        {
            RefItemShopQualityPropCompsData(slot, pack.ShopItems[i]);
        }
    }
}

void UIShopResPop::RefItemShopQualityPropCompsData(ItemShopQualityPropComps& item, const Cfg::ShopItem& cfg)
{
    ShopItemExt::SetItemShopQualityPropCompsData(item, cfg, &Comps.mTransShops->GetTransform());
}

void UIShopResPop::OnBtnCloseClicked()
{
    UniWindowHelper::CloseWindow(WindowName());
}

}  // namespace Ostrand::UI
