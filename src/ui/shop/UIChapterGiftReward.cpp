/*
 * Runs a popup that sells a single pack. Opening takes the pack from the user data, subscribes to
 * purchase successes, then fills the texts and content cells; a missing pack closes the popup
 * before any of that. The buy button hands the pack to the purchase entry, and the success event,
 * not the click, closes the window. Button listeners are added once at creation, while the event
 * subscription lasts from open to close.
 */
#include "ui/shop/UIChapterGiftReward.h"

#include "config/global/CfgProps.h"
#include "config/purchase/CfgShopItem.h"
#include "core/assets/SpriteLoadHelper.h"
#include "core/events/ShopEvents.h"
#include "core/l10n/L10nHelper.h"
#include "platform/Format.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "ui/shell/UniWindowHelper.h"
#include "ui/shop/ShopItemExt.h"

namespace Ostrand::UI
{

using namespace Platform;
using Cfg::Purchase::CfgShopItem;

void UIChapterGiftReward::OnCreate()
{
    Comps.mBtnIap->OnClick().AddListener(
        [this]
        {
            // The pack is read at click time, so this one listener serves every opening, and a
            // click does nothing while there is no pack.
            if (cfg != nullptr)
            {
                ShopItemExt::HandlerShopItem(*cfg);
            }
        });
    Comps.mBtnClose->OnClick().AddListener([this] { OnBtnCloseClicked(); });
}

void UIChapterGiftReward::OnOpen()
{
    const auto* datum = UserDatas().GetIf<const CfgShopItem*>(0);
    cfg = datum != nullptr ? *datum : nullptr;
    if (cfg == nullptr)
    {
        // Nothing to sell: the popup goes again rather than show an empty pack.
        Log::Error("UIChapterGiftReward: opened without a pack");
        OnBtnCloseClicked();
        return;
    }
    // The listener captures the id by value, so it compares against the pack of this opening
    // whatever cfg holds later.
    const int id = cfg->Id;
    eventGroup.Add<Game::ShopItemBuySuccessEvent>(
        [this, id](Game::ShopItemBuySuccessEvent& m)
        {
            if (m.CfgId == id)
            {
                OnBtnCloseClicked();
            }
        });
    Comps.mTmpgiftTitle->SetText(Game::L10nHelper::GetLanguage(cfg->Name));
    Comps.mTmpIapHPrice->SetText(cfg->GetSdkPrice());
    Comps.mTransvaule->GetGameObject().SetActive(cfg->DiscountValue != 0);
    if (cfg->DiscountValue != 0)
    {
        Comps.mTmpDisCount->SetText(
            Format::Composite(Game::L10nHelper::GetLanguage(ShopItemExt::DiscountTextId), cfg->DiscountValue));
    }
    auto* props = Cfg::Global::TbProps::Instance();
    Transform* frame = &Comps.mTransroot->GetTransform();
    for (size_t i = 0; i < Comps.mChapterGiftRewardCellCompsRewardsList.size(); ++i)
    {
        ChapterGiftRewardCellComps& cell = Comps.mChapterGiftRewardCellCompsRewardsList[i];
        // The index is tested before ShopItems is read, so cells past the pack's contents get null
        // and are hidden: 4 items fill cells 0 to 3. An item unknown to the props table hides its
        // cell too.
        const Cfg::Global::CfgProps* prop =
            i < cfg->ShopItems.size() && props != nullptr ? props->GetOrDefault(cfg->ShopItems[i].Index) : nullptr;
        cell.mGameObject->GetGameObject().SetActive(prop != nullptr);
        if (prop == nullptr)
        {
            continue;
        }
        cell.mTmpNum->SetText(std::to_string(cfg->ShopItems[i].Num));
        Game::SpriteLoadHelper::LoadRarityBg(*cell.mImgRarity, prop->Rarity);
        Game::SpriteLoadHelper::LoadSprite(*cell.mImgicon, prop->Icon, false);
        // Cells are reused between openings. Without this, a second opening would add another
        // listener and one click would also open the former item's tip.
        cell.mGameObject->OnClick().RemoveAllListeners();
        Button* button = cell.mGameObject;
        cell.mGameObject->OnClick().AddListener(
            [prop, button, frame]
            {
                // Worked out at click time, so the tip follows the button's current position,
                // expressed in the root's local space.
                const Vector3 p = frame->InverseTransformPoint(button->GetTransform().Position());
                ShopItemExt::OpenResTips({p.x, p.y}, *prop);
            });
    }
}

void UIChapterGiftReward::OnClose()
{
    // Balances the subscription in OnOpen; otherwise each reopening would add one more listener.
    eventGroup.RemoveAll();
}

void UIChapterGiftReward::OnBtnCloseClicked()
{
    UniWindowHelper::CloseWindow(WindowName());
}

}  // namespace Ostrand::UI
