/*
 * Asks the player to confirm paying for an offer with vouchers. OnOpen stores the offer and shows
 * held against needed vouchers; the use button checks the balance again, takes the price, records
 * the purchase and closes the window.
 */
#include "ui/shop/UIShopTicketTip.h"

#include "core/data/DataMgrCore.h"
#include "core/events/UIControlEvents.h"
#include "liveops/GoodsMgr.h"
#include "platform/Format.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "ui/shell/UniWindowHelper.h"
#include "ui/shop/ShopItemExt.h"

namespace Ostrand::UI
{

void UIShopTicketTip::OnCreate()
{
    Comps.mBtnuse->OnClick().AddListener([this] { OnBtnuseClicked(); });
    Comps.mBtnclose->OnClick().AddListener([this] { OnBtncloseClicked(); });
}

void UIShopTicketTip::OnOpen()
{
    // The user data entry is itself a pointer, hence the double indirection: the outer one is null
    // when the entry is missing, the inner one when no offer was given.
    const Cfg::Purchase::CfgShopItem* const* offer = UserDatas().GetIf<const Cfg::Purchase::CfgShopItem*>(0);
    cfg = offer != nullptr ? *offer : nullptr;
    if (cfg == nullptr)
    {
        Comps.mTmppropNum->SetText("");
        return;
    }
    const int vouchers = ShopItemExt::HeldVouchers();
    // Green when the vouchers cover the price, red otherwise: 30 held for a price of 6 gives a
    // green 30 followed by /6.
    const char* color = cfg->Price <= float(vouchers) ? "#00FF00" : "#E54954";
    Comps.mTmppropNum->SetText(
        Platform::Format::Composite("<color={0}>{1}</color>/{2}", color, vouchers, Platform::Format::General(cfg->Price)));
}

void UIShopTicketTip::OnBtnuseClicked()
{
    if (cfg == nullptr)
    {
        return;
    }
    Game::DataMgrCore* data = Game::DataMgrCore::Instance();
    // Counted anew, since the balance may have changed since the text was written. Too few
    // vouchers bring up a tip and leave the window open.
    const int vouchers = ShopItemExt::HeldVouchers();
    if (data == nullptr || cfg->Price > float(vouchers))
    {
        Game::ShowCommonTipsEvent::SendEventMessage(std::string("代金券不足！"));
        return;
    }
    const Platform::BigInteger price(static_cast<std::int64_t>(cfg->Price));
    // Granted only once the vouchers are taken.
    if (!data->HandlePropsDelta(Cfg::PropsType::Cash, -price, 0, false, Game::PropsDeltaType::None))
    {
        Game::ShowCommonTipsEvent::SendEventMessage(std::string("代金券不足！"));
        return;
    }
    if (Game::GoodsMgr* goods = Game::GoodsMgr::Instance())
    {
        goods->RecordItem(*cfg, false);
    }
    else
    {
        Platform::Log::Error(Platform::Format::Composite("UIShopTicketTip {0}: no goods manager", cfg->Id));
    }
    UniWindowHelper::CloseWindow(WindowName());
}

void UIShopTicketTip::OnBtncloseClicked() { UniWindowHelper::CloseWindow(WindowName()); }

}  // namespace Ostrand::UI
