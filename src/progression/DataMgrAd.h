#pragma once

#include <array>
#include <vector>

#include "config/enums/AdType.h"
#include "config/output/CfgAdConfig.h"
#include "core/data/DataMgrFamily.h"
#include "core/events/PropsEvents.h"
#include "core/events/ShopEvents.h"
#include "platform/BigInteger.h"
#include "platform/Timer.h"
#include "progression/IAdDataHelper.h"

namespace Ostrand::Game
{

// Rewarded ads: per ad configuration the views of today and ever and one timer; the ad VIP level
// the views ever earn; the battle blessings with their shop packs; the shop, summon and lucky-wheel
// badges. A part of DataMgr.
class DataMgrAd : public DataMgrFamily, public IAdDataHelper
{
public:
    // The blessings, in the order gold, attack, cooldown.
    static constexpr std::array<Cfg::AdType, 3> AutoBlessingAdTypes = {
        Cfg::AdType::BattleBuffGold, Cfg::AdType::BattleBuffAtk, Cfg::AdType::BattleBuffCd};
    // The fixed id of the pending re-check of the summon ad badge.
    static constexpr const char* ShopSummonAdCallId = "DataMgr.ShopSummonAdRedPoint";

    // An ad whose timer is the seconds left of its effect rather than the time of the next view.
    static bool IsDurationAdType(Cfg::AdType adType);

    // The state of one ad configuration: false, with empty outputs, when none has that id (or type).
    // nextTime is the seconds left of a running effect for the duration types, otherwise the seconds
    // until the next view (0 or less: now). With the automatic blessing owned, reading an expired
    // blessing renews it.
    bool GetAd(Cfg::AdType adType, const Cfg::Output::CfgAdConfig*& cfg, int& dayCnt, int& totalCnt,
               int& nextTime) override;
    bool GetAd(int adId, const Cfg::Output::CfgAdConfig*& cfg, int& dayCnt, int& totalCnt, int& nextTime);
    // Counts one paid-out (or, isFree, skipped) view: analytics, the counters, the timer, the badges
    // and an immediate save. False when no configuration has that id (or type).
    bool AddAdCount(Cfg::AdType adType, bool isFree) override;
    bool AddAdCount(int adId, bool isFree);
    // Forgets the timers of the ads counted today, then today's counts.
    void DayAdReset() override;

    void InitAd();
    void SetAdInitialData();

    void OnAdRewardEvent(const AdRewardEvent& message);
    void OnAdStatueChange();
    void OnAdPropNumChange(const PropsNumUpdateEvent& message);
    // A blessing's running addition (0 when it ran out) as the screens showing it report it; also
    // called directly by the main screen.
    void OnBattleBufferEvent(const BattleBufferEvent& message);

    // The ad VIP level of the views ever and its attack and HP ratios; true when the level changed.
    bool RefAdLevelAddition();
    void RefAdRedPoint();
    bool ShopSummonPageRedPoint();
    // Whether the remove-ads offer is owned.
    bool CheckShopRemoveAd() const;

    // The blessing packs 0, 1 and 2 of the shop.
    bool IsBuyAdBuff(int index) const;
    bool IsBuyAdBuff3() const;
    int GetAdBuffFreeCnt() const;
    int GetAdBuffExp() const;
    // The seconds the best owned pack adds to an effect of `second` seconds.
    int GetAdBuffAdditionTime(int second) const;
    // The gems the best owned pack takes off a blessing's price.
    int GetAdBuffCostGem() const;
    int GetAdBuffHighExtraAddition(Cfg::AdType eAdType) const;
    // With pack 2: each blessing climbs up to ten steps of its ladder at once.
    void AdBuffLvAdd10();
    // Reads each blessing, which renews the expired ones when the automatic blessing is owned.
    void AutoBlessingTimer();

    // The ad VIP level seen last.
    int cacheAdLv = 0;
    // Stat caches of the final stats, basis points.
    Platform::BigInteger AdVipAtkStats;
    Platform::BigInteger AdVipHpStats;
    Platform::BigInteger AdBufferGoldStats;
    Platform::BigInteger AdBufferAtkStats;
    Platform::BigInteger AdBufferCdStats;
    // The waiting times of the summon ads, gathered by ShopSummonPageRedPoint.
    std::vector<int> shopSummonAdTime;
    // The pending re-checks of the lucky-wheel badge (only the free spin's is ever armed).
    Platform::DelayedCallHandle wheelFreeTime;
    Platform::DelayedCallHandle wheelAdime;

private:
    // The highest owned blessing pack, -1 without one.
    int BestAdBuffPack() const;
};

}  // namespace Ostrand::Game
