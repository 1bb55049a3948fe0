#pragma once

#include <vector>

#include "core/data/DataMgrFamily.h"

namespace Cfg::Purchase
{
struct CfgShopItem;
}

namespace Ostrand::Game
{

// The secret shop: the cards' daily claims, the paying-days ladder and the seven-day gift pack.
// A part of DataMgr; the purchases themselves are recorded by the shop family.
class DataMgrSecretShop : public DataMgrFamily
{
public:
    void InitSecretShop();
    void SetSecretShopInitialData();

    // Cards. The window grants a card's daily reward and records the claim here.
    bool IsBuyMonthCard();
    // Seconds left; 0 when the card is not held.
    int GetMonthCardTime() const;
    int GetWeekCardTime() const;
    // The claim time is not today; whether the card is held is not looked at.
    bool IsAllowRecVipCardDayReward() const;
    bool IsAllowRecMonthCardDayReward() const;
    bool IsAllowRecWeekCardDayReward() const;
    void RecVipCardDayReward();
    void RecMonthCardDayReward();
    void RecWeekCardDayReward();

    // Paying days.
    int GetCurrDayIapCount() const;
    int GetIapTotal6Cnt() const;
    // The ladder reward of `day` is not claimed yet; the day count is not compared.
    bool IsAllowIapTotalDayReward(int day) const;
    void AddIapTotalDayReward(int day);
    // Starts the count of paying days again.
    void ShopTotal15Reset();

    // The seven-day pack: claims left per gift.
    bool IsAllowIapDayGiftCnt(int index) const;
    void AddIapDayGiftCnt(int index);
    // Reissues the unclaimed days of the seven-day gift pack as mails, on the first day change of a
    // later day within the pack's run.
    void CheckSecretShopRewardMail();
    // The pack's gift rows: the sub-page 1 rows of the secret shop after the first two, in table order.
    static std::vector<const Cfg::Purchase::CfgShopItem*> SevenDayPackGifts();

    void RefSecretShopRedPoint();
};

}  // namespace Ostrand::Game
