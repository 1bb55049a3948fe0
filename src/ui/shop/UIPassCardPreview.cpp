/*
 * Presents one leader and, while the pass is not bought, a button that leads to the purchase page.
 * OnOpen restarts the entry animation, resolves the leader and its style from the tables, then
 * decides whether the buy button is shown. The button sells nothing itself: it opens
 * UIPassCardDetail, and this window closes when a purchase event arrives and the pass record
 * reports the pass as bought.
 */
#include "ui/shop/UIPassCardPreview.h"

#include "config/battle/CfgLeader.h"
#include "config/battle/CfgUnitStyle.h"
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
#include "ui/shell/LeaderSkillInfoComps.h"
#include "ui/shell/UniWindowHelper.h"
#include "ui/shop/ShopItemExt.h"
#include "ui/shop/UIPassCard.h"
#include "ui/shop/UIPassCardDetail.h"
#include "ui/shop/UIPassCardLeaderInfo.h"

namespace Ostrand::UI
{

using namespace Platform;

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
    // One ref serves all calls; no record means not bought, which keeps the buy button available.
    static Game::FamilyRef<Game::DataMgrPassCard> ref;
    Game::DataMgrPassCard* pass = ref.WithRecord();
    return pass != nullptr && pass->IsBuyPassCard().first;
}

}  // namespace

void UIPassCardPreview::OnCreate()
{
    Comps.mBtnInfo->OnClick().AddListener([this] { OnBtnInfoClicked(); });
    Comps.mBtnClose->OnClick().AddListener([this] { UniWindowHelper::CloseWindow(WindowName()); });
    Comps.mBtnHight->OnClick().AddListener([this] { OnBtnHightClicked(); });
}

void UIPassCardPreview::OnBtnInfoClicked()
{
    // UIPassCardLeaderInfo reads this value back as an int from slot 0, so the type passed here
    // must stay int.
    UniWindowHelper::OpenWindowAsync<UIPassCardLeaderInfo>(Platform::UserData{_leaderId});
}

void UIPassCardPreview::OnBtnHightClicked()
{
    UniWindowHelper::OpenWindowAsync<UIPassCardDetail>();
}

void UIPassCardPreview::OnOpen()
{
    // Both roots go off and on again so that each open passes through activation, and Play comes
    // last, when its root is active.
    Show(Comps.mTransAnimRoot, false);
    Show(Comps.mTransuiroot, false);
    Show(Comps.mTransAnimRoot, true);
    Show(Comps.mTransuiroot, true);
    Comps.mAnimtAnimRoot->Play();
    const int* id = UserDatas().GetIf<int>(0);
    _leaderId = id != nullptr ? *id : 0;
    auto* leaders = Cfg::Battle::TbLeader::Instance();
    const Cfg::Battle::CfgLeader* leader = leaders != nullptr ? leaders->GetOrDefault(_leaderId) : nullptr;
    // A missing leader is logged and the open goes on, so the buy button below is still set up.
    if (leader == nullptr)
    {
        Log::Error(Format::Composite("UIPassCardPreview: TbLeader has no leader {0}", _leaderId));
        Comps.mTmpName->SetText("");
    }
    else
    {
        auto* styles = Cfg::Battle::TbUnitStyle::Instance();
        // The figure comes from the style row, not the leader row; a missing style costs only the
        // figure, and quality and name are still filled.
        if (const auto* style = styles != nullptr ? styles->GetOrDefault(leader->UnitStyleId) : nullptr)
        {
            style->SetSpine(*Comps.mSpineLeader, false);
        }
        else
        {
            Log::Error(Format::Composite("UIPassCardPreview: TbUnitStyle has no style {0}", leader->UnitStyleId));
        }
        Game::SpriteLoadHelper::LoadSprite(*Comps.mImgQuality, LeaderQualityPath(leader->Quality), false);
        Comps.mTmpName->SetText(Game::L10nHelper::ToLaunguageTxt(leader->Name));
    }
    // Dropping old listeners first keeps one purchase from being handled twice after a repeated
    // open.
    eventGroup.RemoveAll();
    eventGroup.Add<Game::ShopItemBuySuccessEvent>(
        [this](Game::ShopItemBuySuccessEvent&)
        {
            if (PassBought())
            {
                UniWindowHelper::CloseWindow(WindowName());
            }
        });
    _cfgShopItemHigh = UIPassCard::HighOffer();
    // Returns before the label and price are touched, since the offer pointer may be null here.
    if (PassBought() || _cfgShopItemHigh == nullptr)
    {
        Show(Comps.mBtnHight, false);
        return;
    }
    Show(Comps.mBtnHight, true);
    // The button takes its name from the offer's first content entry; with no entry or no props
    // row the name is empty.
    const Cfg::ShopItem* first = _cfgShopItemHigh->ShopItems.empty() ? nullptr : &_cfgShopItemHigh->ShopItems[0];
    const Cfg::Global::CfgProps* prop = first != nullptr ? Game::RewardLookup::Props(first->Index, "TbShopItem") : nullptr;
    Comps.mTmphighBtnTxt->SetText(prop != nullptr ? Game::L10nHelper::ToLaunguageTxt(prop->Name) : std::string());
    Show(Comps.mTransvauleH, _cfgShopItemHigh->DiscountValue > 0);
    // A discount of 0 or less hides the badge, so its text is written just for positive values.
    if (_cfgShopItemHigh->DiscountValue > 0)
    {
        Comps.mTmpDisCountH->SetText(Format::Composite(Game::L10nHelper::GetLanguage(ShopItemExt::DiscountTextId),
                                                       _cfgShopItemHigh->DiscountValue));
    }
    Comps.mTmpIapPriceH->SetText(_cfgShopItemHigh->GetSdkPrice());
}

void UIPassCardPreview::OnClose()
{
    eventGroup.RemoveAll();
}

}  // namespace Ostrand::UI
