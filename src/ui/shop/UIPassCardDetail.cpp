/*
 * Fills the pass purchase page each time it opens and sends its two buy buttons to the shop's
 * purchase handler. OnCreate wires the buttons; OnOpen looks up the High and Plus offers through
 * UIPassCard, keeps the row pointers and draws each side, hiding the buy button of an offer that
 * was not found. A press hands the kept row to ShopItemExt, and the result comes back as a
 * ShopItemBuySuccessEvent, which closes the window only if the pass record says the pass is
 * bought. OnClose empties the listener group, so a closed page no longer reacts to purchases.
 */
#include "ui/shop/UIPassCardDetail.h"

#include "config/global/CfgProps.h"
#include "config/purchase/CfgShopItem.h"
#include "core/assets/SpriteLoadHelper.h"
#include "core/events/ShopEvents.h"
#include "core/l10n/L10nHelper.h"
#include "core/reward/RewardLookup.h"
#include "liveops/DataMgrPassCard.h"
#include "liveops/FamilyRef.h"
#include "platform/Format.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "ui/shell/UniWindowHelper.h"
#include "ui/shop/ShopItemExt.h"
#include "ui/shop/UIPassCard.h"

namespace Ostrand::UI
{

using namespace Platform;
using Cfg::Purchase::CfgShopItem;

namespace
{

void Show(Component* c, bool shown)
{
    if (c != nullptr)
    {
        c->GetGameObject().SetActive(shown);
    }
}

bool PassBought()
{
    // The static ref is shared by all calls here; a missing record counts as not bought, so the
    // page stays open.
    static Game::FamilyRef<Game::DataMgrPassCard> ref;
    Game::DataMgrPassCard* pass = ref.WithRecord();
    return pass != nullptr && pass->IsBuyPassCard().first;
}

// Perk line k shows the offer's k-th text; lines past its texts keep the layout's.
void SetPerks(std::vector<ItemPassCardRuleComps>& lines, const CfgShopItem& offer)
{
    // Both bounds matter: 4 texts over 3 lines drop the last text, while 2 texts leave the third
    // line as it was.
    for (std::size_t k = 0; k < offer.PriceDes.size() && k < lines.size(); ++k)
    {
        lines[k].mTmptxt->SetText(Game::L10nHelper::ToLaunguageTxt(offer.PriceDes[k]));
    }
}

// The offer's button: the name of the prop it is named after, its discount and its price.
void SetBuyButton(const CfgShopItem& offer, Text& name, Text& price, RectTransform& badge, Text& discount)
{
    // Content entry 0 names the button. An offer without entries, or whose entry has no props row,
    // gets an empty name instead of keeping an old one.
    const Cfg::Global::CfgProps* prop =
        offer.ShopItems.empty() ? nullptr : Game::RewardLookup::Props(offer.ShopItems[0].Index, "TbShopItem");
    name.SetText(prop != nullptr ? Game::L10nHelper::ToLaunguageTxt(prop->Name) : std::string());
    Show(&badge, offer.DiscountValue > 0);
    if (offer.DiscountValue > 0)
    {
        discount.SetText(
            Format::Composite(Game::L10nHelper::GetLanguage(ShopItemExt::DiscountTextId), offer.DiscountValue));
    }
    price.SetText(offer.GetSdkPrice());
}

}  // namespace

void UIPassCardDetail::OnCreate()
{
    Comps.mBtnClose->OnClick().AddListener([this] { OnBtnCloseClicked(); });
    Comps.mBtnHight->OnClick().AddListener([this] { OnBtnHightClicked(); });
    Comps.mBtnPlus->OnClick().AddListener([this] { OnBtnPlusClicked(); });
}

void UIPassCardDetail::OnBtnCloseClicked()
{
    UniWindowHelper::CloseWindow(WindowName());
}

void UIPassCardDetail::OnBtnHightClicked()
{
    if (_cfgShopItemHigh != nullptr)
    {
        ShopItemExt::HandlerShopItem(*_cfgShopItemHigh);
    }
}

void UIPassCardDetail::OnBtnPlusClicked()
{
    if (_cfgShopItemPlus != nullptr)
    {
        ShopItemExt::HandlerShopItem(*_cfgShopItemPlus);
    }
}

void UIPassCardDetail::OnOpen()
{
    Show(Comps.mTransroot, false);
    Show(Comps.mTransroot, true);
    // Emptied before adding, so two opens in a row cannot leave two listeners.
    eventGroup.RemoveAll();
    eventGroup.Add<Game::ShopItemBuySuccessEvent>(
        [this](Game::ShopItemBuySuccessEvent&)
        {
            // The handler does not look at which offer was bought; the pass record decides, so
            // other purchases leave the page open.
            if (PassBought())
            {
                UniWindowHelper::CloseWindow(WindowName());
            }
        });
    Comps.mTmpTip2->SetText(Format::Composite(Game::L10nHelper::GetLanguage(Tip2TextId),
                                              Game::L10nHelper::GetLanguage(Tip2ArgTextId)));
    _cfgShopItemHigh = UIPassCard::HighOffer();
    _cfgShopItemPlus = UIPassCard::PlusOffer();
    Show(Comps.mBtnHight, _cfgShopItemHigh != nullptr);
    Show(Comps.mBtnPlus, _cfgShopItemPlus != nullptr);
    if (_cfgShopItemHigh != nullptr)
    {
        SetPerks(Comps.mItemPassCardRuleCompshighList, *_cfgShopItemHigh);
        SetBuyButton(*_cfgShopItemHigh, *Comps.mTmphighBtnTxt, *Comps.mTmpIapPriceH, *Comps.mTransvauleH,
                     *Comps.mTmpDisCountH);
    }
    else
    {
        Log::Error("UIPassCardDetail: no High pass offer on the pass page");
    }
    // The High side is already drawn at this point, so a missing Plus offer ends the fill here and
    // only hides its item slots.
    if (_cfgShopItemPlus == nullptr)
    {
        Log::Error("UIPassCardDetail: no Plus pass offer on the pass page");
        for (ItemPassCardPropComps& slot : Comps.mItemPassCardPropCompspluspropList)
        {
            Show(slot.mGameObject, false);
        }
        return;
    }
    const CfgShopItem& plus = *_cfgShopItemPlus;
    SetPerks(Comps.mItemPassCardRuleCompsplusList, plus);
    const Transform& panel = Comps.mGameObject->GetTransform();
    for (std::size_t k = 0; k < Comps.mItemPassCardPropCompspluspropList.size(); ++k)
    {
        ItemPassCardPropComps& slot = Comps.mItemPassCardPropCompspluspropList[k];
        // Entry 0 names the buy button, so slot k shows entry k + 1: with 4 entries, slots 0 to 2
        // show entries 1 to 3 and the later slots hide.
        const bool shown = k + 1 < plus.ShopItems.size();
        Show(slot.mGameObject, shown);
        if (!shown)
        {
            continue;
        }
        const Cfg::ShopItem& entry = plus.ShopItems[k + 1];
        const Cfg::Global::CfgProps* prop = Game::RewardLookup::Props(entry.Index, "TbShopItem");
        // The slots outlive one open, so the last open's tooltip listener is dropped first;
        // otherwise one press would open several tips.
        slot.mBtnEquip->OnClick().RemoveAllListeners();
        if (prop == nullptr)
        {
            Show(slot.mGameObject, false);
            continue;
        }
        Game::SpriteLoadHelper::LoadSprite(*slot.mImgicon, prop->Icon, false);
        Game::SpriteLoadHelper::LoadRarityBg(*slot.mImgRarity, prop->Rarity);
        slot.mTmplv->SetText(std::to_string(entry.Num));
        UIButtonSuper* button = slot.mBtnEquip;
        // The listener keeps a pointer to the props row, so that row must stay loaded while the
        // slot can be pressed.
        slot.mBtnEquip->OnClick().AddListener(
            [prop, button, &panel]
            {
                const Vector3 p = panel.InverseTransformPoint(button->GetTransform().Position());
                ShopItemExt::OpenResTips({p.x, p.y}, *prop);
            });
    }
    SetBuyButton(plus, *Comps.mTmpplusBtnTxt, *Comps.mTmpIapPriceP, *Comps.mTransvauleP, *Comps.mTmpDisCountP);
}

void UIPassCardDetail::OnClose()
{
    eventGroup.RemoveAll();
}

}  // namespace Ostrand::UI
