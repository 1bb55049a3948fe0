#pragma once

#include <any>
#include <map>

#include "config/purchase/CfgShopItem.h"
#include "platform/SingletonRegistry.h"
#include "platform/Task.h"
#include "sdk/SdkTypes.h"

namespace Ostrand::Game
{

class UIWindowHost;

// Turns a purchase into goods: the one place a bought shop item is recorded and granted by props
// kind, with the first-purchase bonus, the reward window and the purchase announcement. Items with a
// store product id are bought through server orders (DataMgrIap) first.
class GoodsMgr : public Platform::ServiceSingleton<GoodsMgr>
{
public:
    // The create parameter; without one the windows open on the current window stack.
    struct Setup
    {
        UIWindowHost* Windows = nullptr;
    };

    static constexpr const char* UICommGetName = "Ostrand.UI.UICommGet";
    static constexpr const char* UIWaitingName = "Ostrand.UI.UIWaiting";
    static constexpr const char* UIShopName = "Ostrand.UI.UIShop";
    static constexpr int BuyFailedLoadingSeconds = 10;
    static constexpr int StoreQueryLoadingSeconds = 30;
    static constexpr int BillingNotReadyTextId = 700001;
    static constexpr int AlreadyOwnedTextId = 700002;

    void OnCreate(const std::any& createParam) override;
    void OnDestroy() override;

    // Starts a purchase and returns at once: granted now without a store id, else through a paid
    // order, ending in the tip "购买成功！" or "购买失败！".
    void AndroidBuyShopItem(const Cfg::Purchase::CfgShopItem& cfg);
    // The purchase as a task, true when the goods were delivered.
    Platform::Task<bool> BuyShopItem(Cfg::Purchase::CfgShopItem cfg);
    // Records the purchase and grants its goods.
    void RecordItem(const Cfg::Purchase::CfgShopItem& cfg, bool isUseSafePop);
    // The pass experience of up to ten levels from the current one, granted as pass experience.
    void HandlerPremiumPass10LvExp();
    // The direct store purchase without server orders; the shop does not call it.
    void AndroidBuyShopItemGoogle(const Cfg::Purchase::CfgShopItem& cfg);
    void OnIapCallBack(IapBuyType t, int code, const std::string& str);
    bool IsFirstBuyOwned() const { return true; }
    bool IsFirstBuyAllowRec() const { return false; }
    void CheckPopUpFirstUI();

    // Pass experience of the last premium-pass grant, for the reward window's flight.
    int CacheFlyPassCardExp = 0;

    // Offers recorded and granted since this manager was made, by shop id: how often each.
    const std::map<int, int>& DeliveredThisRun() const { return m_Delivered; }

private:
    UIWindowHost& Windows() const;

    UIWindowHost* m_Windows = nullptr;
    int m_IapListener = 0;
    std::map<int, int> m_Delivered;
};

}  // namespace Ostrand::Game
