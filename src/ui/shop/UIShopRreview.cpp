/*
 * Presents one leader and lets the player claim the first-buy reward. OnOpen looks the leader up
 * by the id in the user data, fills in figure, quality and name, and then lets RefBtnStatus set
 * the buttons from the goods manager's answers. A click on the claim button checks those answers
 * again, pays the reward, opens the obtain window, refreshes the buttons and finally sends the
 * event.
 */
#include "ui/shop/UIShopRreview.h"

#include "config/battle/CfgLeader.h"
#include "config/battle/CfgUnitStyle.h"
#include "config/global/CfgCommon.h"
#include "config/global/CfgProps.h"
#include "core/assets/SpriteLoadHelper.h"
#include "core/events/ShopEvents.h"
#include "core/l10n/L10nHelper.h"
#include "core/reward/DropsExt.h"
#include "liveops/GoodsMgr.h"
#include "platform/Format.h"
#include "platform/Log.h"
#include "ui/hero/UILeaderNewObtain.h"
#include "ui/shell/UniWindowHelper.h"
#include "ui/shop/UIPassCardLeaderInfo.h"

namespace Ostrand::UI
{

void UIShopRreview::OnCreate()
{
    Comps.mBtnInfo->OnClick().AddListener([this] { OnBtnInfoClicked(); });
    Comps.mBtnClose->OnClick().AddListener([this] { OnBtnCloseClicked(); });
    Comps.mBtnHight->OnClick().AddListener([this] { OnBtnHightClicked(); });
}

void UIShopRreview::OnOpen()
{
    // What the roots show starts anew.
    Comps.mTransFirstCharge->GetGameObject().SetActive(false);
    Comps.mTransuiroot->GetGameObject().SetActive(false);
    Comps.mTransFirstCharge->GetGameObject().SetActive(true);
    Comps.mTransuiroot->GetGameObject().SetActive(true);

    const int* id = UserDatas().GetIf<int>(0);
    // A missing id becomes 0 and goes through the same lookup and error path as an unknown leader.
    _leaderId = id != nullptr ? *id : 0;
    auto* leaders = Cfg::Battle::TbLeader::Instance();
    const Cfg::Battle::CfgLeader* leader = leaders != nullptr ? leaders->GetOrDefault(_leaderId) : nullptr;
    // An unknown leader does not end the opening: the buttons are still set below, so the window
    // stays usable.
    if (leader == nullptr)
    {
        Platform::Log::Error(Platform::Format::Composite("UIShopRreview: no leader {0}", _leaderId));
        Comps.mTmpName->SetText("");
    }
    else
    {
        auto* styles = Cfg::Battle::TbUnitStyle::Instance();
        // A missing style costs only the figure; quality and name are still filled in.
        if (const Cfg::Battle::CfgUnitStyle* style = styles != nullptr ? styles->GetOrDefault(leader->UnitStyleId) : nullptr)
        {
            style->SetSpine(*Comps.mSpineLeader, false);
        }
        else
        {
            Platform::Log::Error(Platform::Format::Composite("UIShopRreview: leader {0} has no unit style {1}",
                                                             _leaderId, leader->UnitStyleId));
        }
        Game::SpriteLoadHelper::LoadSprite(*Comps.mImgQuality, UIPassCardLeaderInfo::QualityPath(leader->Quality),
                                           false);
        Comps.mTmpName->SetText(Game::L10nHelper::ToLaunguageTxt(leader->Name));
    }
    RefBtnStatus();
}

void UIShopRreview::RefBtnStatus()
{
    const Game::GoodsMgr* goods = Game::GoodsMgr::Instance();
    // Without the goods manager nothing can be claimed here.
    RefBtnStatus(goods == nullptr || goods->IsFirstBuyOwned(), goods != nullptr && goods->IsFirstBuyAllowRec());
}

// Neither owned nor claimable shows the claim button with its gray cover and lock, and the close
// button stays. Claimable but not owned removes cover, lock and close button. Once owned, the
// claim button and tip are gone and the close button is back, whatever claimable says.
void UIShopRreview::RefBtnStatus(bool owned, bool claimable)
{
    Comps.mBtnHight->GetGameObject().SetActive(!owned);
    Comps.mTmptip->GetGameObject().SetActive(!owned);
    Comps.mTransbtnGray->GetGameObject().SetActive(!claimable);
    Comps.mTransbtnLockIcon->GetGameObject().SetActive(!claimable);
    // While a claim is possible the player can only take it.
    Comps.mBtnClose->GetGameObject().SetActive(owned || !claimable);
}

void UIShopRreview::OnBtnInfoClicked()
{
    UniWindowHelper::OpenWindowAsync<UIPassCardLeaderInfo>(Platform::UserData{_leaderId});
}

void UIShopRreview::OnBtnCloseClicked() { UniWindowHelper::CloseWindow<UIShopRreview>(); }

void UIShopRreview::OnBtnHightClicked()
{
    const Game::GoodsMgr* goods = Game::GoodsMgr::Instance();
    // Asked again at the click, since the button is also visible while the reward is not yet
    // claimable, and the state may have changed since the last refresh.
    if (goods == nullptr || !goods->IsFirstBuyAllowRec() || goods->IsFirstBuyOwned())
    {
        return;
    }
    const Cfg::Global::CfgCommon* common =
        Cfg::Global::TbCommon::Instance() != nullptr ? &Cfg::Global::TbCommon::Instance()->Data() : nullptr;
    // Checked before anything is paid, because the reward itself comes from these settings.
    if (common == nullptr)
    {
        Platform::Log::Error("UIShopRreview: no common settings");
        return;
    }
    Game::DropsExt::Handler(common->FirstBuyReward, Game::PropsDeltaType::Drop_GoodsItemFirst);
    auto* props = Cfg::Global::TbProps::Instance();
    // The reward has already been handed out here, so a drop id without a prop row merely skips
    // the obtain window.
    if (const Cfg::Global::CfgProps* prop = props != nullptr ? props->GetOrDefault(common->FirstBuyReward.DropsId) : nullptr)
    {
        UniWindowHelper::OpenWindowAsync<UILeaderNewObtain>(Platform::UserData{prop->Index});
    }
    // Comes after the payout so that the goods manager's new answers are read; the event follows
    // last, when this window is already up to date.
    RefBtnStatus();
    Game::ShopFirstBuyRecEvent::SendEventMessage();
}

}  // namespace Ostrand::UI
