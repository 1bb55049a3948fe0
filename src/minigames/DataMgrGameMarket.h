#pragma once

#include <cstdint>
#include <utility>

#include "config/enums/MarketAbility.h"
#include "core/data/DataMgrFamily.h"
#include "core/record/MarketRecords.h"
#include "platform/BigInteger.h"

namespace Cfg::Market
{
struct CfgMarketAbility;
struct CfgMarketQuest;
struct CfgMarketWorkbench;
}  // namespace Cfg::Market

namespace Ostrand::Game
{

// The market mini-game's saved state and rules: the activity clock, workbenches and their sites,
// abilities, quests, the market shop, offline earnings, the flying chest, double time, the badges,
// and the hand-over of the live customers and workers for saving. A part of DataMgr.
class DataMgrGameMarket : public DataMgrFamily
{
public:
    // Badge nodes of the market.
    static constexpr const char* OfflineRewardsRedDot = "ActivityMarketOfflineRewards";
    static constexpr const char* AbilityRedDot = "ActivityMarketAbility";
    static constexpr const char* QuestRedDot = "ActivityMarketQuest";

    // At start-up on the loaded record: the sub-record, the displayed counters, the start check, the
    // badges, then the listeners.
    void InitGameMarket();
    void SetGameMarketInitialData();
    void InitMarketUIResNum();
    // Starts the market once: when the feature is open and it never ran.
    void CheckStartActivityMarket();
    std::int64_t GetActivityMarketEndTimeStamp() const;
    void RefreshMarketRedDot();

    // Workbenches, by type 0-3.
    // The level of the workbench of a type; 0 for one not built.
    int GetWorkbenchLevel(int type) const;
    int GetWorkbenchSiteState(int type) const;
    bool CanMarketWorkbenchUnlock(int type) const;
    bool CanMarketWorkbenchUnlockWithCost(int type) const;
    bool UnlockMarketWorkbench(int type);
    bool MarketWorkbenchCanUpgrade(int type) const;
    bool UpgradeWorkbench(int type);
    // The unlocked sites among the level's; -1 for a locked workbench.
    int GetWorkbenchUnlockedSiteCount(int type) const;
    bool IsWorkbenchSiteUnlocked(int type, int siteIndex) const;
    bool HasWorkbenchSiteCanUnlock(int type) const;
    // Every site of the level; for an unlocked workbench.
    void UnlockMarketWorkbenchSite(int type);
    void UnlockMarketWorkbenchSite(int type, int siteIndex);

    // Abilities.
    // The sum of the owned abilities' Param of that type; PriceRatio and CreateCutTime count only
    // where their ParamList names `param`.
    int GetMarketAbilityValue(Cfg::MarketAbility type, int param) const;
    int GetMarketWorkerTotalNum() const;
    bool OwnedMarketAbility(int id) const;
    bool HasMarketAbilityCanUpgrade() const;
    void UpgradeMarketAbility(const Cfg::Market::CfgMarketAbility& cfg);

    // Quests.
    // (current, target).
    std::pair<int, int> GetMarketQuestProgress(const Cfg::Market::CfgMarketQuest& cfg) const;
    bool HasGotMarketQuestRewards(int id) const;
    bool HasMarketQuestCanGet() const;
    void GetMarketQuestRewards(const Cfg::Market::CfgMarketQuest& cfg);
    // (claimed quests, quest rows).
    std::pair<int, int> GetMarkAllQuestProgress() const;

    // The market shop.
    // Rebuilds the shop list: the next fixed set, then one owned weapon, armor, skill or pet per
    // random entry.
    void TryRefreshMarketShopItems();
    void AddMarketRefreshCount();
    void ResetMarketRefreshCount();
    bool BuyMarketShopItem(int index);

    // Offline earnings, flying chest, double time.
    // Seconds since the offline period began; the first read starts it and answers 0.
    int GetMarketOfflineTime();
    Platform::BigInteger GetMarketOfflineMinutesRewards() const;
    // Claims the offline coins of whole minutes (capped) and answers them; 0 when none.
    Platform::BigInteger GetMarketOfflineCoins();
    Platform::BigInteger GetFlyChestRewards() const;
    void SetMarketDoubleRewardsTime(int seconds);

    // The hand-over from the simulation. Sync: the live lists become the record's, so every save
    // while the scene runs writes them. Save: the record keeps copies of them.
    void SyncGameMarketData(GameMarket::MarketConsumerList& consumers, GameMarket::MarketWorkerList& workers);
    void SaveGameMarketData(const GameMarket::MarketConsumerList& consumers,
                            const GameMarket::MarketWorkerList& workers);

    // A per-level entry of a workbench row for a level, clamped to the list; nullptr for an empty
    // list. Level 0 reads the first entry.
    template <class T>
    static const T* LevelEntry(const std::vector<T>& list, int level)
    {
        if (list.empty())
        {
            return nullptr;
        }
        const int last = static_cast<int>(list.size()) - 1;
        const int index = level - 1 < 0 ? 0 : (level - 1 > last ? last : level - 1);
        return &list[static_cast<std::size_t>(index)];
    }
    // The workbench row of a type, or nullptr.
    static const Cfg::Market::CfgMarketWorkbench* WorkbenchRow(int type);
    // One sale of the workbench at the level, before doubling: Price x (10000 + its PriceRatio) / 10000.
    Platform::BigInteger GetWorkbenchSalePrice(int type, int level) const;

private:
    GameMarketData* Market() const;
    GameMarketData& EnsureMarket();
    bool IsMarketLocked() const;
    Platform::BigInteger Coins() const;
    void SpendCoins(const Platform::BigInteger& amount);
};

}  // namespace Ostrand::Game
