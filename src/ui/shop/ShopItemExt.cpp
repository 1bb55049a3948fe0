/*
 * Fills shop cells from offer rows and carries out the press on their buy buttons. The
 * SetPackageData overloads write price, title and sold-out state, pass the items to the slot
 * fillers, and wire the buttons through WireBuy and WireTooltip. A buy press lands in
 * HandlerShopItem, which checks the offer again, spends a prop price if there is one and picks the
 * way to pay; a tooltip press lands in OpenResTips, which picks a window by prop kind. The class
 * holds no state, and the wired handlers keep raw pointers to the offer row, the button and the
 * frame, so these must outlive the wiring.
 */
#include "ui/shop/ShopItemExt.h"

#include "config/EnumTraits.h"
#include "config/global/CfgProps.h"
#include "config/purchase/CfgShopItem.h"
#include "config/purchase/CfgShopItemStyle.h"
#include "core/assets/SpriteLoadHelper.h"
#include "core/events/UIControlEvents.h"
#include "core/l10n/L10nHelper.h"
#include "liveops/DataMgrIap.h"
#include "liveops/DataMgrShop.h"
#include "liveops/FamilyRef.h"
#include "liveops/GoodsMgr.h"
#include "platform/Format.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Transform.h"
#include "ui/shell/UIBoxResTip.h"
#include "ui/shell/UniWindowHelper.h"
#include "ui/shop/ShopCells.h"
#include "ui/shop/UIPassCardLeaderInfo.h"
#include "ui/shop/UIShopTicketTip.h"

namespace Ostrand::UI
{

using Cfg::Purchase::CfgShopItem;
using Game::ShowCommonTipsEvent;

namespace
{

// Gives null both for a missing table and for an unknown id, so callers need a single check.
const Cfg::Global::CfgProps* PropsRow(int id)
{
    auto* props = Cfg::Global::TbProps::Instance();
    return props != nullptr ? props->GetOrDefault(id) : nullptr;
}

void Show(Platform::Component* c, bool shown)
{
    if (c != nullptr)
    {
        c->GetGameObject().SetActive(shown);
    }
}

// A button of a cell opens the tooltip of a prop at its own position in the filler's frame; a
// refill replaces the handler.
void WireTooltip(UIButtonSuper* button, int propsId, Platform::Transform* transform)
{
    if (button == nullptr)
    {
        return;
    }
    // Cells are filled repeatedly, and without this each refill would add one more handler and a
    // press would open several tooltips.
    button->OnClick().RemoveAllListeners();
    button->OnClick().AddListener(
        [button, propsId, transform]
        {
            // The row is looked up at the press, not at the fill, so only the id is captured; an
            // id without a row makes the press do nothing.
            const Cfg::Global::CfgProps* row = PropsRow(propsId);
            if (row == nullptr)
            {
                return;
            }
            // The position is read at the press, so a button that has moved since the fill, in a
            // scrolled list for example, still gets its tooltip in the right place. Without a
            // frame the world position is used as it is.
            const Platform::Vector3 world = button->GetTransform().Position();
            const Platform::Vector3 local = transform != nullptr ? transform->InverseTransformPoint(world) : world;
            ShopItemExt::OpenResTips({local.x, local.y}, *row);
        });
}

void WireBuy(UIButtonSuper* button, const CfgShopItem& cfg)
{
    if (button == nullptr)
    {
        return;
    }
    button->OnClick().RemoveAllListeners();
    // The handler captures the address of the row, not a copy. Callers must pass a row that stays
    // in place, never a temporary.
    const CfgShopItem* offer = &cfg;
    button->OnClick().AddListener([offer] { ShopItemExt::HandlerShopItem(*offer); });
}

// Without a player record the answer is no, so the fillers show the grey state instead of an offer
// that HandlerShopItem would refuse.
bool AllowBuy(const CfgShopItem& cfg)
{
    Game::FamilyRef<Game::DataMgrShop> shop;
    Game::DataMgrShop* family = shop.WithRecord();
    return family != nullptr && family->ShopAllowBuy(cfg);
}

int BuyCount(const CfgShopItem& cfg)
{
    Game::FamilyRef<Game::DataMgrShop> shop;
    const Game::DataMgrShop* family = shop.WithRecord();
    return family != nullptr ? family->GetShopBuyCnt(cfg) : 0;
}

}  // namespace

// Counts props of the kind Cash. Without player data the count is 0, which sends an offer with a
// price above 0 to the goods manager instead of the voucher popup.
int ShopItemExt::HeldVouchers()
{
    const Game::DataMgrCore* data = Game::DataMgrCore::Instance();
    return data != nullptr && data->Data() != nullptr ? data->GetPropsNum(Cfg::PropsType::Cash, 0).ToInt32() : 0;
}

// The order of the checks matters: everything that can refuse the press for the player record, a
// running order or the limit comes before HandlePropsDelta, the one place here that spends
// something.
void ShopItemExt::HandlerShopItem(const CfgShopItem& cfg)
{
    Game::FamilyRef<Game::DataMgrShop> shopRef;
    Game::DataMgrShop* shop = shopRef.WithRecord();
    Game::DataMgrCore* data = Game::DataMgrCore::Instance();
    if (shop == nullptr || data == nullptr)
    {
        Platform::Log::Error(Platform::Format::Composite("HandlerShopItem {0}: no player record", cfg.Id));
        return;
    }
    // One store order at a time: a second press would spend a props price or open the voucher popup
    // only for the order to be refused.
    Game::FamilyRef<Game::DataMgrIap> iapRef;
    // A missing purchase manager counts as no running order, so the press goes on.
    if (const Game::DataMgrIap* iap = iapRef.Get(); iap != nullptr && iap->IsIapPayRunning())
    {
        Platform::Log::Info(Platform::Format::Composite("商品Id = {0}: a purchase is running, press ignored", cfg.Id));
        return;
    }
    // The cell's grey state dates from its last fill, so the limit is asked again here with the
    // current counts.
    if (!shop->ShopAllowBuy(cfg))
    {
        ShowCommonTipsEvent::SendEventMessage(LimitReachedTextId);
        Platform::Log::Info(Platform::Format::Composite("商品Id = {0} 购买次数达到上限", cfg.Id));
        return;
    }
    if (cfg.BuyType == Cfg::ShopBuyType::Prop)
    {
        if (cfg.PropPrice.empty())
        {
            ShowCommonTipsEvent::SendEventMessage(std::string("配置错误，购买道具未配置"));
            return;
        }
        // Only the first price entry is charged; further entries in PropPrice have no effect here.
        const Cfg::Item& price = cfg.PropPrice[0];
        if (price.Num > data->GetPropsNum(price.Id))
        {
            ShowCommonTipsEvent::SendEventMessage(std::string("道具不足"));
            return;
        }
        // The deduction can still fail after the balance check, and then no order is sent. The
        // amount goes in negated: a price of 30 is a delta of -30.
        if (!data->HandlePropsDelta(price.Id, -price.Num, false, Game::PropsDeltaType::Cost_ShopItemBuy))
        {
            ShowCommonTipsEvent::SendEventMessage(std::string("道具不足"));
            return;
        }
    }
    const int vouchers = HeldVouchers();
    // An offer without a Sku goes straight to the goods manager, as does one the vouchers can't
    // cover. With a price of 5, 4 vouchers lead to the goods manager and exactly 5 open the
    // voucher popup.
    if (cfg.Sku.empty() || cfg.Price > float(vouchers))
    {
        if (Game::GoodsMgr* goods = Game::GoodsMgr::Instance())
        {
            goods->AndroidBuyShopItem(cfg);
        }
        else
        {
            Platform::Log::Error(Platform::Format::Composite("HandlerShopItem {0}: no goods manager", cfg.Id));
        }
        return;
    }
    // The popup receives the address of the offer row, so the row has to stay valid while the
    // popup uses it.
    UniWindowHelper::OpenWindowAsync<UIShopTicketTip>(Platform::UserData{&cfg});
}

// Only the default case uses the position. The equipment kinds go to the other overload, and a
// leader is opened by its Index alone.
void ShopItemExt::OpenResTips(Platform::Vector2 screenPos, const Cfg::Global::CfgProps& cfgProps)
{
    switch (cfgProps.Type)
    {
        case Cfg::PropsType::Weapon:
        case Cfg::PropsType::Armor:
        case Cfg::PropsType::Skill:
        case Cfg::PropsType::Pet:
            OpenResTips(cfgProps);
            break;
        case Cfg::PropsType::Leader:
            UniWindowHelper::OpenWindowAsync<UIPassCardLeaderInfo>(Platform::UserData{cfgProps.Index});
            break;
        default:
            // The tooltip is handed a pointer to the props row, so the row must not be a local
            // copy of the caller.
            UniWindowHelper::OpenWindowAsync<UIBoxResTip>(Platform::UserData{screenPos, &cfgProps});
            break;
    }
}

void ShopItemExt::OpenResTips(const Cfg::Global::CfgProps& cfgProps)
{
    if (!UniWindowHelper::OpenPropInfo(cfgProps))
    {
        Platform::Log::Error(Platform::Format::Composite("不存在的类型 = {0}", Cfg::EnumToString(cfgProps.Type)));
    }
}

// Fills the parts common to both layouts first, then lets the style row decide between line and
// box. The style row also supplies the tags, so it is looked up once for both uses.
void ShopItemExt::SetPackageData(ItemShopPackageComps& comps, const CfgShopItem& cfgShopItem,
                                 Platform::Transform* transform)
{
    if (comps.mTmpprice != nullptr)
    {
        comps.mTmpprice->SetText(cfgShopItem.GetSdkPrice());
    }
    // The badge is switched in both directions because a reused cell may still show the discount
    // of its previous offer.
    Show(comps.mImgvaule, cfgShopItem.DiscountValue != 0);
    if (cfgShopItem.DiscountValue != 0 && comps.mTmpDisCount != nullptr)
    {
        comps.mTmpDisCount->SetText(Platform::Format::Composite(Game::L10nHelper::GetLanguage(DiscountTextId),
                                                                cfgShopItem.DiscountValue));
    }
    if (comps.mTmptitle != nullptr)
    {
        // The localized name serves as a format string: {0} takes the times bought and {1} the
        // purchase limit. A name without placeholders is shown unchanged.
        comps.mTmptitle->SetText(Platform::Format::Composite(Game::L10nHelper::GetLanguage(cfgShopItem.Name),
                                                             BuyCount(cfgShopItem), cfgShopItem.PurchaseLimit));
    }
    Show(comps.mTransBuyGray, !AllowBuy(cfgShopItem));
    WireBuy(comps.mBtnbuy, cfgShopItem);
    auto* styles = Cfg::Purchase::TbShopItemStyle::Instance();
    const Cfg::Purchase::CfgShopItemStyle* style = styles != nullptr ? styles->GetOrDefault(cfgShopItem.Style) : nullptr;
    // A missing table or row gives 0, which matches neither layout: the error is logged and both
    // layout nodes stay as they were.
    const int styleKind = style != nullptr ? style->Style : 0;
    if (styleKind == 1)
    {
        SetPackageDataLineStyle(comps, cfgShopItem, transform);
    }
    else if (styleKind == 2)
    {
        SetPackageDataBoxStyle(comps, cfgShopItem, transform);
    }
    else
    {
        Platform::Log::Error(Platform::Format::Composite("Id = {0} 没有这个样式", cfgShopItem.Id));
    }
    if (comps.mTransTag == nullptr)
    {
        return;
    }
    // The tag count decides how many children light up, from the first on. With 2 tags and 4
    // children, children 0 and 1 are shown and 2 and 3 hidden; with no tags the whole container is
    // hidden.
    const size_t tags = style != nullptr ? style->Tag.size() : 0;
    Show(comps.mTransTag, tags > 0);
    size_t i = 0;
    for (Platform::Transform* child : comps.mTransTag->Children())
    {
        child->GetGameObject().SetActive(i++ < tags);
    }
}

void ShopItemExt::SetPackageDataLineStyle(ItemShopPackageComps& comps, const CfgShopItem& cfgShopItem,
                                          Platform::Transform* transform)
{
    Show(comps.mTransrectNode, true);
    Show(comps.mTransboxNode, false);
    const size_t count = cfgShopItem.ShopItems.size();
    if (comps.mVGrouprectNode != nullptr)
    {
        // Three items are packed closer, with spacing 3 and a slot scale of 0.9 below; any other
        // count gets 10 and full size. Both values are written on each fill so that a reused cell
        // loses the three-item look.
        comps.mVGrouprectNode->Spacing = count == 3 ? 3.0f : 10.0f;
    }
    for (size_t i = 0; i < comps.mSkuHolderCompsskuHolderList.size(); ++i)
    {
        SkuHolderComps& slot = comps.mSkuHolderCompsskuHolderList[i];
        Show(slot.mGameObject, i < count);
        // Slots past the last item are hidden and skipped, since ShopItems[i] would be out of
        // range for them. Items beyond the number of slots are not shown.
        if (i >= count || slot.mGameObject == nullptr)
        {
            continue;
        }
        const float scale = count == 3 ? 0.9f : 1.0f;
        slot.mGameObject->SetLocalScale({scale, scale, scale});
        const Cfg::ShopItem& entry = cfgShopItem.ShopItems[i];
        const Cfg::Global::CfgProps* row = PropsRow(entry.Index);
        if (slot.mTmpskuInfo != nullptr)
        {
            // These kinds show their name in place of an amount. The flag implies a row, which
            // makes reading row->Name valid.
            const bool named = row != nullptr && (row->Type == Cfg::PropsType::RemoveAd365 ||
                                                  row->Type == Cfg::PropsType::RemoveAd ||
                                                  row->Type == Cfg::PropsType::AutoBlessing);
            slot.mTmpskuInfo->SetText(named ? Game::L10nHelper::GetLanguage(row->Name) : entry.GetNumStr());
        }
        if (row != nullptr && slot.mImgsku != nullptr)
        {
            Game::SpriteLoadHelper::LoadSprite(*slot.mImgsku, row->Icon, false);
        }
        // An entry without a background path keeps the sprite the slot already has.
        if (slot.mImgskuBg != nullptr && !entry.BgPath.empty())
        {
            Game::SpriteLoadHelper::LoadSprite(*slot.mImgskuBg, entry.BgPath, false);
        }
        WireTooltip(slot.mBtnskuBg, entry.Index, transform);
    }
}

void ShopItemExt::SetPackageDataBoxStyle(ItemShopPackageComps& comps, const CfgShopItem& cfgShopItem,
                                         Platform::Transform* transform)
{
    Show(comps.mTransrectNode, false);
    Show(comps.mTransboxNode, true);
    SetItemShopQualityBoxPropCompsItemList(comps.mItemShopQualityBoxPropCompsItemList, cfgShopItem, transform);
}

// Works on any list of box slots, not only the one of a package cell: UIAdBuffer::SetShopItem
// fills its pack panel through it. Surplus slots are hidden, surplus items dropped.
void ShopItemExt::SetItemShopQualityBoxPropCompsItemList(std::vector<ItemShopQualityBoxPropComps>& list,
                                                         const CfgShopItem& cfgShopItem,
                                                         Platform::Transform* transform)
{
    const size_t count = cfgShopItem.ShopItems.size();
    for (size_t i = 0; i < list.size(); ++i)
    {
        ItemShopQualityBoxPropComps& slot = list[i];
        Show(slot.mGameObject, i < count);
        if (i >= count)
        {
            continue;
        }
        const Cfg::ShopItem& entry = cfgShopItem.ShopItems[i];
        if (slot.mTmpNum != nullptr)
        {
            slot.mTmpNum->SetText(entry.GetNumStr());
        }
        if (const Cfg::Global::CfgProps* row = PropsRow(entry.Index); row != nullptr && slot.mImgIcon != nullptr)
        {
            Game::SpriteLoadHelper::LoadSprite(*slot.mImgIcon, row->Icon, false);
        }
        if (slot.mImgQualiy != nullptr && !entry.BgPath.empty())
        {
            SetShopQuality(entry.BgPath, *slot.mImgQualiy);
        }
        WireTooltip(slot.mBtnInfo, entry.Index, transform);
    }
}

void ShopItemExt::SetPackageData(ItemShopSpecialStarAshComps& comps, const CfgShopItem& cfgShopItem,
                                 Platform::Transform* transform)
{
    // This text remains when a prop offer has no price entry or the buy type is none of those
    // below.
    std::string price = "未知";
    switch (cfgShopItem.BuyType)
    {
        case Cfg::ShopBuyType::Prop:
            if (!cfgShopItem.PropPrice.empty())
            {
                price = cfgShopItem.PropPrice[0].Num.ToString();
            }
            break;
        case Cfg::ShopBuyType::Iap: price = cfgShopItem.GetSdkPrice(); break;
        case Cfg::ShopBuyType::Free: price = "免费"; break;
        default: break;
    }
    if (comps.mTmpBuyTxt != nullptr)
    {
        comps.mTmpBuyTxt->SetText(price);
    }
    if (comps.mTmpTitle != nullptr)
    {
        comps.mTmpTitle->SetText(Game::L10nHelper::GetLanguage(cfgShopItem.Name));
    }
    // This cell has room for one item: only the first entry goes into the first slot, and the slot
    // keeps its content when either list is empty.
    if (!comps.mItemShopQualityPropCompsItemList.empty() && !cfgShopItem.ShopItems.empty())
    {
        SetItemShopQualityPropCompsData(comps.mItemShopQualityPropCompsItemList[0], cfgShopItem.ShopItems[0], transform);
    }
    Show(comps.mTransBuyGray, !AllowBuy(cfgShopItem));
    WireBuy(comps.mBtnBuy, cfgShopItem);
}

void ShopItemExt::SetItemShopQualityPropCompsData(ItemShopQualityPropComps& item, const Cfg::ShopItem& cfg,
                                                  Platform::Transform* transform)
{
    // The same amount goes to both labels, so they can't differ.
    const std::string num = cfg.GetNumStr();
    if (item.mTmpNum != nullptr)
    {
        item.mTmpNum->SetText(num);
    }
    if (item.mTmpNum2 != nullptr)
    {
        item.mTmpNum2->SetText(num);
    }
    if (const Cfg::Global::CfgProps* row = PropsRow(cfg.Index); row != nullptr && item.mImgIcon != nullptr)
    {
        Game::SpriteLoadHelper::LoadSprite(*item.mImgIcon, row->Icon, false);
    }
    // Here mGameObject is itself the image that takes the background sprite.
    if (item.mGameObject != nullptr && !cfg.BgPath.empty())
    {
        SetShopQuality(cfg.BgPath, *item.mGameObject);
    }
    WireTooltip(item.mBtnInfo, cfg.Index, transform);
}

void ShopItemExt::SetShopQuality(const std::string& iconPath, Platform::Image& icon)
{
    Game::SpriteLoadHelper::LoadSprite(icon, iconPath, false);
}

}  // namespace Ostrand::UI
