/*
 * Shows one fixed offer: its props in up to five cells, its price and a buy button. Opening
 * subscribes to the purchase event before filling the cells, buying hands the offer to
 * ShopItemExt, and the window closes itself when the event names this offer. Closing drops the
 * subscription.
 */
#include "ui/shop/UIAutoMergeAdvPack.h"

#include "config/global/CfgProps.h"
#include "config/purchase/CfgShopItem.h"
#include "core/events/ShopEvents.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "ui/shell/UniWindowHelper.h"
#include "ui/shop/BuiltRarityFrames.h"
#include "ui/shop/ShopItemExt.h"

namespace Ostrand::UI
{

using Cfg::Purchase::CfgShopItem;

namespace
{

// Null, with an error logged, when the table or the offer is absent; both callers have to test for
// it.
const CfgShopItem* Pack(int id)
{
    auto* table = Cfg::Purchase::TbShopItem::Instance();
    const CfgShopItem* pack = table != nullptr ? table->GetOrDefault(id) : nullptr;
    if (pack == nullptr)
    {
        Platform::Log::Error("UIAutoMergeAdvPack: no offer " + std::to_string(id));
    }
    return pack;
}

}  // namespace

void UIAutoMergeAdvPack::OnCreate()
{
    for (ItemPropNumComps& cell : Comps.mItemPropNumCompsItemsList)
    {
        EnsureRarityFrames(cell);
    }
    Comps.mBtnBuy->OnClick().AddListener([this] { OnBtnBuyClicked(); });
    Comps.mBtnClose->OnClick().AddListener([this] { OnBtnCloseClicked(); });
}

void UIAutoMergeAdvPack::OnOpen()
{
    eventGroup.Add<Game::ShopItemBuySuccessEvent>(
        [this](Game::ShopItemBuySuccessEvent& m)
        {
            // Purchases of other offers raise the same event and must leave this window open.
            if (m.CfgId == packId)
            {
                OnBtnCloseClicked();
            }
        });
    UniWindowHelper::PlayWindowAnim(true, &Comps.mTransPanel->GetTransform());
    const CfgShopItem* pack = Pack(packId);
    auto* props = Cfg::Global::TbProps::Instance();
    std::vector<const Cfg::ShopItem*> shown;
    if (pack != nullptr)
    {
        for (const Cfg::ShopItem& entry : pack->ShopItems)
        {
            const Cfg::Global::CfgProps* row = props != nullptr ? props->GetOrDefault(entry.Index) : nullptr;
            // Only props known to be of type AutoMergeAdv are left out; an entry without a props
            // row is still shown.
            if (row == nullptr || row->Type != Cfg::PropsType::AutoMergeAdv)
            {
                shown.push_back(&entry);
            }
        }
    }
    // With three entries to show, cells 3 and 4 are hidden. Entries beyond the last cell are not
    // shown.
    for (size_t i = 0; i < Comps.mItemPropNumCompsItemsList.size(); ++i)
    {
        ItemPropNumComps& cell = Comps.mItemPropNumCompsItemsList[i];
        const bool visible = i < shown.size();
        cell.mTransroot->GetGameObject().SetActive(visible);
        if (visible)
        {
            cell.Init(shown[i]->Index, Platform::BigInteger(shown[i]->Num), true, false);
        }
    }
    Comps.mTmpPrice->SetText(pack != nullptr ? pack->GetSdkPrice() : std::string());
}

void UIAutoMergeAdvPack::OnClose()
{
    eventGroup.RemoveAll();
}

void UIAutoMergeAdvPack::OnBtnBuyClicked()
{
    if (const CfgShopItem* pack = Pack(packId))
    {
        ShopItemExt::HandlerShopItem(*pack);
    }
}

void UIAutoMergeAdvPack::OnBtnCloseClicked()
{
    UniWindowHelper::CloseWindow(WindowName());
}

}  // namespace Ostrand::UI
