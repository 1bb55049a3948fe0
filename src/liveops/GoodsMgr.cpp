/*
 * Carries a shop purchase from the buy request to the granted goods. An item without a store
 * product id goes straight to RecordItem; one with an id is paid through DataMgrIap, or through
 * the store path, where a query leads to a purchase or a consume and the consume callback leads to
 * RecordItem. RecordItem counts the purchase, grants each entry by its props type, gathers what
 * was granted for the reward window, and then announces and saves. The waiting window spans the
 * store steps and is closed by the callbacks.
 */
#include "liveops/GoodsMgr.h"

#include <algorithm>
#include <exception>

#include <nlohmann/json.hpp>

#include "config/EnumTraits.h"
#include "config/global/CfgProps.h"
#include "config/output/CfgActivityChest.h"
#include "config/purchase/CfgPassCard.h"
#include "core/data/DataMgrCore.h"
#include "core/data/DataMgrFeatures.h"
#include "core/events/ShopEvents.h"
#include "core/events/UIControlEvents.h"
#include "core/popup/WindowPopupMgr.h"
#include "core/reward/CfgActivityChestExt.h"
#include "core/reward/RewardList.h"
#include "core/window/UIWindowHost.h"
#include "liveops/DataMgrIap.h"
#include "liveops/DataMgrShop.h"
#include "platform/Format.h"
#include "platform/Log.h"
#include "sdk/SdkEventHelp.h"
#include "sdk/SdkMgr.h"

namespace Ostrand::Game
{

namespace
{

const Cfg::Global::CfgProps* FirstPropsOfType(Cfg::PropsType type)
{
    auto* props = Cfg::Global::TbProps::Instance();
    if (!props)
    {
        return nullptr;
    }
    // Takes the first match in table order, so with several rows of one type the others are
    // ignored.
    for (const Cfg::Global::CfgProps* row : props->DataList())
    {
        if (row->Type == type)
        {
            return row;
        }
    }
    return nullptr;
}

}  // namespace

void GoodsMgr::OnCreate(const std::any& createParam)
{
    // The pointer form of any_cast gives null for an empty or different parameter instead of
    // throwing, so the setup stays optional.
    if (const auto* setup = std::any_cast<Setup>(&createParam))
    {
        m_Windows = setup->Windows;
    }
    if (SdkMgr* sdk = SdkMgr::Instance())
    {
        // The id is kept because the callback captures this and has to be removed before the
        // manager goes away.
        m_IapListener = sdk->IapCallBack.AddListener([this](IapBuyType t, int code, const std::string& str)
                                                     { OnIapCallBack(t, code, str); });
    }
}

void GoodsMgr::OnDestroy()
{
    if (SdkMgr* sdk = SdkMgr::Instance(); sdk && m_IapListener != 0)
    {
        sdk->IapCallBack.RemoveListener(m_IapListener);
    }
    // 0 marks that no listener is registered, so a second call removes nothing.
    m_IapListener = 0;
}

UIWindowHost& GoodsMgr::Windows() const
{
    // The fallback is looked up on each call, so without a setup the windows follow whichever
    // stack is current at that moment.
    return m_Windows ? *m_Windows : UIWindowHost::Current();
}

void GoodsMgr::AndroidBuyShopItem(const Cfg::Purchase::CfgShopItem& cfg)
{
    // The task is started and let go; the outcome reaches the player through the tip sent inside
    // it.
    BuyShopItem(cfg).Forget();
}

// The item is taken by value on purpose: the coroutine is suspended while the payment runs, and a
// reference could outlive the caller's object by then.
Platform::Task<bool> GoodsMgr::BuyShopItem(Cfg::Purchase::CfgShopItem cfg)
{
    // No product id means there is nothing to pay in the store: the goods are granted at once,
    // without a waiting window or a tip.
    if (cfg.Sku.empty())
    {
        RecordItem(cfg, false);
        co_return true;
    }
    auto* iap = dynamic_cast<DataMgrIap*>(DataMgrCore::Instance());
    bool bought = false;
    if (iap)
    {
        // Resolved once before the wait, so the window is closed on the same stack it was opened
        // on, even if another stack has become current.
        UIWindowHost* windows = &Windows();
        bought = co_await iap->iapPay(
            cfg.Id, [windows] { windows->OpenWindowAsync(UIWaitingName, {0, BuyFailedLoadingSeconds}); },
            [windows] { windows->CloseWindow(UIWaitingName); });
    }
    // Without the purchase part of the data manager nothing was awaited, bought is still false and
    // the failure tip appears.
    ShowCommonTipsEvent::SendEventMessage(std::string(bought ? "购买成功！" : "购买失败！"));
    co_return bought;
}

void GoodsMgr::RecordItem(const Cfg::Purchase::CfgShopItem& cfg, bool isUseSafePop)
{
    DataMgrCore* core = DataMgrCore::Instance();
    auto* shop = dynamic_cast<DataMgrShop*>(core);
    auto* props = Cfg::Global::TbProps::Instance();
    if (!core || !shop || !props)
    {
        Platform::Log::Error(Platform::Format::Composite("RecordItem {0}: no data manager", cfg.Id));
        return;
    }
    // Cleared for each purchase, so an item without a premium pass doesn't leave the value of an
    // earlier pass for the reward window.
    CacheFlyPassCardExp = 0;
    // Decided before this purchase is recorded.
    const bool firstBuy = shop->GetShopPurchaseHistoryCnt(cfg.Id) <= 0 && !cfg.FirstBuyItems.empty();
    if (SdkEventHelp* events = SdkEventHelp::Instance())
    {
        events->Shop(cfg.Id, Cfg::EnumToString(cfg.Page));
    }
    Platform::Log::Info(Platform::Format::Composite("商品Id = {0} 购买成功", cfg.Id));
    shop->ShopBuy(cfg);
    // Counts purchases, not entries: an item with three entries adds 1, also when one of them is
    // skipped below.
    ++m_Delivered[cfg.Id];

    RewardList shown;
    for (const Cfg::ShopItem& entry : cfg.ShopItems)
    {
        const Cfg::Global::CfgProps* row = props->GetOrDefault(entry.Index);
        if (!row)
        {
            // One bad entry is logged and passed over, so the remaining entries of a purchase
            // already recorded are still granted.
            Platform::Log::Error(Platform::Format::Composite("RecordItem {0}: no props row {1}; skipped", cfg.Id,
                                                             entry.Index));
            continue;
        }
        const Platform::BigInteger num(entry.Num);
        switch (row->Type)
        {
            case Cfg::PropsType::PremiumPass:
            case Cfg::PropsType::PremiumPassPlus:
                // Stores its sum in CacheFlyPassCardExp, which has to be in place before the
                // reward window opens at the end of this method.
                HandlerPremiumPass10LvExp();
                core->HandlePropsDelta(row->Id, num, false, PropsDeltaType::Drop_GoodsItem);
                shown.emplace_back(row, num);
                break;
            case Cfg::PropsType::FirstChargeGift:
                // Granted without an entry in the shown list, so an item made up of this alone
                // opens no reward window.
                core->HandlePropsDelta(row->Id, num, false, PropsDeltaType::Drop_GoodsItem);
                break;
            case Cfg::PropsType::ActivityChest:
            {
                // The entry's row points to the chest by its Index. Opening the chest also grants
                // its contents, so nothing is passed to HandlePropsDelta here and the results are
                // just collected for the window.
                auto* chests = Cfg::Output::TbActivityChest::Instance();
                const Cfg::Output::CfgActivityChest* chest = chests ? chests->GetOrDefault(row->Index) : nullptr;
                if (!chest)
                {
                    Platform::Log::Error(Platform::Format::Composite(
                        "RecordItem {0}: no activity chest {1}; skipped", cfg.Id, row->Index));
                    // Leaves the switch, not the loop, so the next entry is still handled.
                    break;
                }
                if (chest->RollType == Cfg::RollType::Drop)
                {
                    for (auto& reward : CfgActivityChestExt::OpenDropAndHandlerReward(*chest, PropsDeltaType::Drop_GoodsItem))
                    {
                        shown.push_back(std::move(reward));
                    }
                }
                else
                {
                    // This kind of roll returns rows without amounts, so each is shown as one
                    // piece.
                    for (const Cfg::Global::CfgProps* got :
                         CfgActivityChestExt::OpenCalAndHandlerReward(*chest, PropsDeltaType::Drop_GoodsItem))
                    {
                        shown.emplace_back(got, Platform::BigInteger(1));
                    }
                }
                break;
            }
            case Cfg::PropsType::IdleGold:
            {
                // The entry's number is in hours and the rate is per minute: 2 hours at 50 coins a
                // minute make 2 * 60 * 50 = 6000 gold.
                const Platform::BigInteger gold = num * 60 * core->Features().GetOfflineMinuteCoin();
                core->HandlePropsDelta(Cfg::PropsType::Gold, gold, 0, false, PropsDeltaType::Drop_GoodsItem);
                // The window shows the gold received, not the idle-gold item with its count of
                // hours.
                if (const Cfg::Global::CfgProps* goldRow = FirstPropsOfType(Cfg::PropsType::Gold))
                {
                    shown.emplace_back(goldRow, gold);
                }
                break;
            }
            case Cfg::PropsType::RemoveAd:
            case Cfg::PropsType::AutoBlessing:
                // The purchase record switches the feature on.
                shown.emplace_back(row, num);
                break;
            default:
                core->HandlePropsDelta(row->Id, num, false, PropsDeltaType::Drop_GoodsItem);
                shown.emplace_back(row, num);
                break;
        }
    }
    if (firstBuy)
    {
        for (const Cfg::ShopItem& bonus : cfg.FirstBuyItems)
        {
            const Cfg::Global::CfgProps* row = props->GetOrDefault(bonus.Index);
            // Gems are the one kind a first-purchase bonus can hold; another kind is logged and
            // not granted.
            if (!row || row->Type != Cfg::PropsType::Gem)
            {
                Platform::Log::Error(Platform::Format::Composite("未处理首充类型={0}", bonus.Index));
                continue;
            }
            const Platform::BigInteger num(bonus.Num);
            core->HandlePropsDelta(row->Id, num, false, PropsDeltaType::Drop_GoodsItemFirst);
            // The bonus is added to the gem entry already in the list, so 100 gems with a bonus of
            // 100 appear as one entry of 200. Comparing addresses is enough because a props row
            // exists once in its table.
            auto same = std::find_if(shown.begin(), shown.end(), [row](const auto& e) { return e.first == row; });
            if (same != shown.end())
            {
                same->second = same->second + num;
            }
        }
    }
    if (!shown.empty())
    {
        // The popup queue shows the window in its turn, while the other way opens it on the window
        // stack right away.
        if (isUseSafePop)
        {
            if (WindowPopupMgr* popups = WindowPopupMgr::Instance())
            {
                popups->PushWindow(UICommGetName, {shown});
            }
        }
        else
        {
            Windows().OpenWindowAsync(UICommGetName, {shown});
        }
    }
    // Sent after all grants, so listeners that read the player's goods see the new amounts.
    ShopItemBuySuccessEvent::SendEventMessage(cfg.Id);
    core->SaveData(false);
}

void GoodsMgr::HandlerPremiumPass10LvExp()
{
    DataMgrCore* core = DataMgrCore::Instance();
    auto* passTable = Cfg::Purchase::TbPassCard::Instance();
    if (!core || !passTable || !core->Data())
    {
        return;
    }
    const std::vector<const Cfg::Purchase::CfgPassCard*>& rows = passTable->DataList();
    if (rows.empty())
    {
        return;
    }
    // A pass starts at level 1; no record yet reads as that.
    const AccountData& data = *core->Data();
    // A stored level below 1 is raised to 1, so the first position below can't become negative.
    const int level = data.PassCardData ? std::max(1, data.PassCardData->Lv) : 1;
    // Capped by the last row's level, so near the top fewer than ten rows count. Rows are
    // addressed by position, which needs the table ordered by level from 1 without gaps. At level
    // 5 of 100 the end is 15 and positions 4 to 13 hold levels 5 to 14. At level 95 the end is 100
    // and five rows are added; at level 100 none, and nothing is granted.
    const int end = std::min(level + 10, rows.back()->Level);
    long long sum = 0;
    // The rows of levels level .. end - 1; positions outside the table add nothing.
    for (int position = level - 1; position <= end - 2; ++position)
    {
        if (position >= 0 && static_cast<std::size_t>(position) < rows.size())
        {
            sum += rows[static_cast<std::size_t>(position)]->Exp;
        }
    }
    CacheFlyPassCardExp = static_cast<int>(sum);
    if (sum > 0)
    {
        core->HandlePropsDelta(Cfg::PropsType::DragonCrystal, Platform::BigInteger(sum), 0, false,
                               PropsDeltaType::Drop_PremiumPass);
    }
}

void GoodsMgr::AndroidBuyShopItemGoogle(const Cfg::Purchase::CfgShopItem& cfg)
{
    if (cfg.Sku.empty())
    {
        RecordItem(cfg, false);
        return;
    }
    SdkMgr* sdk = SdkMgr::Instance();
    if (!sdk)
    {
        return;
    }
    // The request ends here when billing is not ready: the setup is started, but the player has to
    // buy again afterwards.
    if (!sdk->IsAllowBuy())
    {
        ShowCommonTipsEvent::SendEventMessage(BillingNotReadyTextId);
        sdk->InitBilling();
        return;
    }
    // Copied because the action below runs once the query is over, when the item reference may no
    // longer be valid.
    const std::string sku = cfg.Sku;
    // Set before the query starts, since it is what continues the purchase. The store doesn't sell
    // a consumable again while an earlier purchase of it is unconsumed, so such a purchase is
    // consumed instead, and its goods arrive through the ConsumeSuccess callback.
    sdk->QueryOverAction = [sdk, sku]
    {
        auto owned = sdk->QueryItems.find(sku);
        if (owned != sdk->QueryItems.end())
        {
            if (!owned->second.empty())
            {
                ShowCommonTipsEvent::SendEventMessage(AlreadyOwnedTextId);
            }
            // Iterates over a copy, so the loop doesn't depend on QueryItems staying unchanged
            // while the consume calls run.
            const std::vector<GooglePurchaseProto> purchases = owned->second;
            for (const GooglePurchaseProto& purchase : purchases)
            {
                sdk->consumeAsync(purchase.purchaseToken, true);
            }
        }
        else
        {
            sdk->purchaseInApp(sku);
        }
    };
    sdk->queryPurchasesInApp();
    Windows().OpenWindowAsync(UIWaitingName, {0, StoreQueryLoadingSeconds});
}

void GoodsMgr::OnIapCallBack(IapBuyType t, int, const std::string& str)
{
    // Being paid is not enough for the goods: they wait for ConsumeSuccess. Both cases leave the
    // waiting window as it is.
    if (t == IapBuyType::Completed || t == IapBuyType::ConsumeFail)
    {
        return;
    }
    if (t == IapBuyType::ConsumeSuccess)
    {
        SdkMgr* sdk = SdkMgr::Instance();
        const SdkMgr::PurchaseInfo info = sdk ? sdk->GetGooglePurchaseInfo(str) : SdkMgr::PurchaseInfo{};
        auto* table = Cfg::Purchase::TbShopItem::Instance();
        if (info.found && table)
        {
            for (const Cfg::Purchase::CfgShopItem* item : table->DataList())
            {
                // The store knows the product id, not the shop id, so the item is found by its
                // Sku. The first match wins and the loop stops there, so one consumed purchase is
                // granted once even if two rows share a Sku.
                if (item->Sku != info.key)
                {
                    continue;
                }
                std::string record;
                try
                {
                    const GooglePurchaseProto& p = info.record;
                    record = nlohmann::json{{"orderId", p.orderId},
                                            {"productId", p.productId},
                                            {"purchaseState", p.purchaseState},
                                            {"purchaseToken", p.purchaseToken},
                                            {"obfuscatedAccountId", p.obfuscatedAccountId},
                                            {"obfuscatedProfileId", p.obfuscatedProfileId}}
                                 .dump();
                }
                catch (const std::exception& e)
                {
                    // dump can throw on text that is not valid UTF-8. The error text then takes
                    // the record's place, so a failure in the report doesn't keep the paid goods
                    // from being granted below.
                    record = e.what();
                }
                if (SdkEventHelp* events = SdkEventHelp::Instance())
                {
                    events->ShopOrderRecord(record, item->Id, Cfg::EnumToString(item->Page));
                }
                RecordItem(*item, false);
                break;
            }
        }
    }
    // Reached by every callback type except the two that return at the top, whether or not an item
    // was found.
    Windows().CloseWindow(UIWaitingName);
}

void GoodsMgr::CheckPopUpFirstUI()
{
    // Writes a log line when another window is on top and changes nothing.
    if (!Windows().CheckTopWindowName(UIShopName))
    {
        Platform::Log::Info("不是在商城界面购买的");
    }
}

}  // namespace Ostrand::Game
