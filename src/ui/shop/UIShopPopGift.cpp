/*
 * Fills a window with gift cards and keeps them in step with purchases. OnOpen picks the offers
 * that are buyable and not yet on screen and hands them to AnimView, which awaits AddGift for one
 * after another; AddGift loads the templates, binds the card and records it in _dictItem. That map
 * is the shared state: it tells which offers count as shown, how many more fit and which card a
 * purchase event touches. OnShopItemBuySuccess then refreshes the card, starts a single AddGift
 * for a replacement, or closes the window.
 */
#include "ui/shop/UIShopPopGift.h"

#include "config/global/CfgCommon.h"
#include "config/purchase/CfgShopItem.h"
#include "config/purchase/CfgShopItemStyle.h"
#include "config/shared/ShopGift.h"
#include "core/assets/DefaultPackageLoad.h"
#include "core/assets/SpriteLoadHelper.h"
#include "core/events/ShopEvents.h"
#include "liveops/DataMgrShop.h"
#include "liveops/FamilyRef.h"
#include "platform/Asset.h"
#include "platform/AssetHandle.h"
#include "platform/Engine.h"
#include "platform/Format.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Binding.h"
#include "platform/ui/LayoutBuilder.h"
#include "platform/ui/LayoutJson.h"
#include "ui/shell/UniWindowHelper.h"
#include "ui/shop/ShopItemExt.h"

namespace Ostrand::UI
{

using namespace Platform;
using Cfg::Purchase::CfgShopItem;
using Cfg::Purchase::CfgShopItemStyle;

namespace
{

// Serves both as the node name of a card built without a template and as the name passed to
// BindHolder.
constexpr const char* CardName = "ItemShopPackage";

// Without shop data no offer counts as buyable, so callers need no null check of their own.
bool AllowBuy(const CfgShopItem& cfg)
{
    static Game::FamilyRef<Game::DataMgrShop> ref;
    Game::DataMgrShop* shop = ref.WithRecord();
    return shop != nullptr && shop->ShopAllowBuy(cfg);
}

// Null when the style table is missing or has no row for the offer's style. Either case is logged
// under the offer's id, and the callers skip the offer.
const CfgShopItemStyle* StyleOf(const CfgShopItem& cfg)
{
    auto* styles = Cfg::Purchase::TbShopItemStyle::Instance();
    const CfgShopItemStyle* style = styles != nullptr ? styles->GetOrDefault(cfg.Style) : nullptr;
    if (style == nullptr)
    {
        Log::Error(Format::Composite("Id = {0} 没有配置商品样式", cfg.Id));
    }
    return style;
}

// Waits for a load of the default package; none when it could not start.
std::shared_ptr<AssetHandle> StartLoad(const std::string& path, AssetKind kind)
{
    // An empty path yields a null handle, so AddGift tests the handle before it waits on it.
    return path.empty() ? nullptr : Game::LoadFromDefaultPackage(path, kind);
}

// A template's instance under `parent`; a placeholder gets the holder's tree.
template <class H>
GameObject* Instantiate(const std::shared_ptr<AssetHandle>& handle, Transform& parent, const char* name)
{
    const std::shared_ptr<TemplateAsset> asset = handle ? handle->GetAsset<TemplateAsset>() : nullptr;
    GameObject* node = nullptr;
    if (asset && !UniWindowHelper::IsPlaceholderLayout(asset->Bytes()))
    {
        node = LayoutJson::Instantiate(asset->Bytes(), &parent);
    }
    // Build returns a reference, so the result is never null, even when the load failed, the asset
    // is a placeholder or the layout gave no node. AddGift relies on this when it dereferences the
    // node.
    return node != nullptr ? node : &LayoutBuilder::Build<H>(name, &parent);
}

}  // namespace

void UIShopPopGift::OnCreate()
{
    Comps.mBtnClose->OnClick().AddListener([this] { OnBtnCloseClicked(); });
}

void UIShopPopGift::OnOpen()
{
    // Added at each opening and dropped by RemoveAll in OnClose, so that a reopened window does
    // not handle one purchase twice.
    eventGroup.Add<Game::ShopItemBuySuccessEvent>([this](Game::ShopItemBuySuccessEvent& m)
                                                  { OnShopItemBuySuccess(m.CfgId); });
    auto* common = Cfg::Global::TbCommon::Instance();
    // Points into the common table instead of copying the list. OnShopItemBuySuccess reads it
    // later, so the table's data must stay in place while the window is in use.
    _shopGift = common != nullptr && !common->Data().ShopGifts.empty() ? &common->Data().ShopGifts[0] : nullptr;
    // The cards of an earlier opening stay and count toward the three.
    std::vector<const CfgShopItem*> candidates;
    if (_shopGift != nullptr)
    {
        for (const CfgShopItem* row : _shopGift->Items_Ref)
        {
            if (row == nullptr || _dictItem.contains(row->Id) || !AllowBuy(*row))
            {
                continue;
            }
            // Cards already on screen take up places: with one kept card the loop stops at two
            // candidates, since 2 + 1 reaches MaxCards.
            if (candidates.size() + _dictItem.size() >= MaxCards)
            {
                break;
            }
            candidates.push_back(row);
        }
    }
    if (candidates.empty())
    {
        // Finding no new offer is fine while older cards are there to show; only an empty window
        // closes at once.
        if (_dictItem.empty())
        {
            OnBtnCloseClicked();
        }
        return;
    }
    if (Engine* engine = Engine::Current())
    {
        // The list is moved into the routine's by-value parameter, because the routine can still
        // need it after this function has returned.
        engine->Routines().Start(AnimView(std::move(candidates)));
    }
}

void UIShopPopGift::OnClose()
{
    eventGroup.RemoveAll();
}

void UIShopPopGift::OnBtnCloseClicked()
{
    Log::Info("关闭界面！");
    UniWindowHelper::CloseWindow(WindowName());
}

// Runs on the engine's routines, not the window's: it goes on when the window closes meanwhile.
Routine UIShopPopGift::AnimView(std::vector<const CfgShopItem*> cfgShopItems)
{
    // Keeps the player from closing the window with the button while cards are still coming in.
    Comps.mBtnClose->GetGameObject().SetActive(false);
    for (std::size_t i = 0; i < cfgShopItems.size(); ++i)
    {
        const CfgShopItemStyle* style = StyleOf(*cfgShopItems[i]);
        if (style == nullptr)
        {
            continue;
        }
        // Awaiting keeps the cards in list order. AddGift does not wait for its own 0.3 second
        // scale tween, so after the 0.1 pause the next card may start while this one is still
        // growing.
        co_await AddGift(cfgShopItems[i], style);
        co_await DelayScaled(0.1);
        if (i + 1 == cfgShopItems.size())
        {
            Transform& close = Comps.mBtnClose->GetTransform();
            Comps.mBtnClose->GetGameObject().SetActive(true);
            close.SetLocalScale(Vector3::Zero());
            Tweens::Scale(close, Vector3::One(), 0.2)->SetEase(Ease::OutBack);
        }
    }
}

// Starts AddGift without waiting for its loads. Both arguments reach the routine as addresses, so
// they must be lasting table rows and not temporaries.
void UIShopPopGift::StartAddGift(const CfgShopItem& cfgShopItem, const CfgShopItemStyle& style)
{
    if (Engine* engine = Engine::Current())
    {
        engine->Routines().Start(AddGift(&cfgShopItem, &style));
    }
}

Routine UIShopPopGift::AddGift(const CfgShopItem* cfgShopItem, const CfgShopItemStyle* shopItemStyle)
{
    // A counter and not a flag, since a replacement started by a purchase can overlap the cards
    // AnimView is adding.
    ++_adding;
    Log::Info(Format::Composite("AddGift={0}", cfgShopItem->Id));
    std::shared_ptr<AssetHandle> card = StartLoad(shopItemStyle->TemplatePath, AssetKind::ObjectTemplate);
    if (card)
    {
        // The condition holds a bare pointer; the shared_ptr in this routine's frame keeps the
        // handle alive during the wait.
        AssetHandle* loading = card.get();
        std::function<bool()> loaded = [loading] { return loading->IsDone(); };
        co_await WaitUntil(std::move(loaded));
    }
    std::shared_ptr<AssetHandle> anim = StartLoad(shopItemStyle->AnimPath, AssetKind::ObjectTemplate);
    if (anim)
    {
        AssetHandle* loading = anim.get();
        std::function<bool()> loaded = [loading] { return loading->IsDone(); };
        co_await WaitUntil(std::move(loaded));
    }
    Transform& content = Comps.mTransContent->GetTransform();
    GameObject* node = Instantiate<ItemShopPackageComps>(card, content, CardName);
    ItemShopPackageComps comps;
    const std::string error = BindHolder(comps, *node, CardName);
    // A card that fails to bind is removed at once and never enters _dictItem, so it takes up none
    // of the places.
    if (!error.empty())
    {
        Log::Error(error);
        GameObject::DestroyImmediate(node);
    }
    else
    {
        node->GetTransform().SetLocalScale(Vector3::Zero());
        Tweens::Scale(node->GetTransform(), Vector3::One(), 0.3)->SetEase(Ease::OutBack);
        ShopItemExt::SetPackageData(comps, *cfgShopItem, &Comps.mTransPanel->GetTransform());
        const std::shared_ptr<TemplateAsset> animAsset = anim ? anim->GetAsset<TemplateAsset>() : nullptr;
        // The animation is optional: when its asset, its parent node or a real layout is lacking,
        // the card goes without it.
        if (animAsset && comps.mTransAnimNode != nullptr && !UniWindowHelper::IsPlaceholderLayout(animAsset->Bytes()))
        {
            LayoutJson::Instantiate(animAsset->Bytes(), &comps.mTransAnimNode->GetTransform());
        }
        if (comps.mImgbg != nullptr && !shopItemStyle->BgPath.empty())
        {
            Game::SpriteLoadHelper::LoadSprite(*comps.mImgbg, shopItemStyle->BgPath, false);
        }
        // Only from here on does the offer count as shown. The holder is copied, and later
        // refreshes work on the map's copy.
        _dictItem[cfgShopItem->Id] = comps;
    }
    // Reached after a failed binding too, so both paths release the handles.
    for (const std::shared_ptr<AssetHandle>& handle : {card, anim})
    {
        if (handle)
        {
            handle->Release();
        }
    }
    --_adding;
}

void UIShopPopGift::OnShopItemBuySuccess(int cfgId)
{
    // A purchase of an offer without a card here (another window's, or an order that ends late) is
    // none of this window's business: looked up, never inserted.
    const auto found = _dictItem.find(cfgId);
    auto* table = Cfg::Purchase::TbShopItem::Instance();
    const CfgShopItem* bought = table != nullptr ? table->GetOrDefault(cfgId) : nullptr;
    if (found == _dictItem.end() || bought == nullptr)
    {
        return;
    }
    if (AllowBuy(*bought))
    {
        ShopItemExt::SetPackageData(found->second, *bought, &Comps.mTransPanel->GetTransform());
        return;
    }
    // Read before the erase, which destroys the holder that found refers to.
    GameObject* card = found->second.mGameObject;
    _dictItem.erase(found);
    if (card != nullptr)
    {
        GameObject::Destroy(card);
    }
    // The first row in list order that is buyable, not on screen and styled takes the free place,
    // so one purchase brings at most one replacement.
    if (_shopGift != nullptr)
    {
        for (const CfgShopItem* row : _shopGift->Items_Ref)
        {
            if (row == nullptr || _dictItem.contains(row->Id) || !AllowBuy(*row))
            {
                continue;
            }
            if (const CfgShopItemStyle* style = StyleOf(*row))
            {
                StartAddGift(*row, *style);
                // Leaves before the empty check below. The new card enters _dictItem only after
                // its loads, and until then that check could close the window.
                return;
            }
        }
    }
    if (_dictItem.empty())
    {
        OnBtnCloseClicked();
    }
}

}  // namespace Ostrand::UI
