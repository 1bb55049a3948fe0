/*
 * Holds the rules of the market mini-game: opening the activity, workbenches and their sites,
 * abilities, quests, the shop and offline earnings. The state is one GameMarketData inside the
 * account record, reached anew through Market() by the methods that need it, while coins and
 * points are ordinary props kept by the core data manager. InitGameMarket comes first, creating
 * the record, opening the activity if it can and adding the event listeners. Purchases test the
 * balance, take the price, change the record and then send an event. Owned abilities raise sale
 * prices, and those prices in turn set the offline earnings.
 */
#include "minigames/DataMgrGameMarket.h"

#include <algorithm>
#include <map>
#include <vector>

#include "config/enums/PropsType.h"
#include "config/enums/RarityType.h"
#include "config/enums/SystemUnLockType.h"
#include "config/global/CfgProps.h"
#include "config/market/CfgMarketAbility.h"
#include "config/market/CfgMarketBase.h"
#include "config/market/CfgMarketQuest.h"
#include "config/market/CfgMarketWorkbench.h"
#include "core/events/GuideTaskEvents.h"
#include "core/events/MarketEvents.h"
#include "core/events/PropsEvents.h"
#include "core/events/UIControlEvents.h"
#include "core/reddot/RedDotMgr.h"
#include "core/unlock/SystemUnLockMgr.h"
#include "core/util/TimeHelper.h"
#include "platform/Format.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "progression/DataMgrOffline.h"

namespace Ostrand::Game
{

using Platform::BigInteger;
using Cfg::Market::CfgMarketAbility;
using Cfg::Market::CfgMarketQuest;
using Cfg::Market::CfgMarketWorkbench;
using Cfg::Market::TbMarketAbility;
using Cfg::Market::TbMarketBase;
using Cfg::Market::TbMarketQuest;
using Cfg::Market::TbMarketWorkbench;

namespace
{

// Ratios are counted in ten-thousandths, so 10000 is the whole and an ability sum of 1500 adds 15
// percent.
constexpr int RatioBase = 10000;

std::int64_t Now()
{
    return TimeHelper::GetTimeStamp();
}

// A uniform amount in [min, max], both ends included.
int DrawAmount(const Cfg::Interval& range)
{
    // Range leaves its upper bound out, hence the + 1: an interval of 3 to 5 calls Range(3, 6) and
    // can give 3, 4 or 5.
    return Platform::Random::Global().Range(range.Min, range.Max + 1);
}

}  // namespace

// Null while there is no account data or no market record yet, so callers test the result. The
// pointer leads into the account record and is fetched again on each call instead of being kept.
GameMarketData* DataMgrGameMarket::Market() const
{
    AccountData* data = Core().Data();
    return data && data->GameMarketData ? &*data->GameMarketData : nullptr;
}

// The account data must be loaded, as its pointer is dereferenced without a test. Creates the
// market record on first use and returns the existing one after that.
GameMarketData& DataMgrGameMarket::EnsureMarket()
{
    AccountData& data = *Core().Data();
    if (!data.GameMarketData)
    {
        data.GameMarketData.emplace();
    }
    return *data.GameMarketData;
}

// A missing unlock manager counts as locked, so the activity cannot open before the manager
// exists.
bool DataMgrGameMarket::IsMarketLocked() const
{
    const SystemUnLockMgr* unlocks = SystemUnLockMgr::Instance();
    return unlocks == nullptr || unlocks->CheckSystemIsLocked(Cfg::SystemUnLockType::GameMarket);
}

BigInteger DataMgrGameMarket::Coins() const
{
    return Core().GetPropsNum(Cfg::PropsType::MarketCoin, 0);
}

// Takes the positive price and negates it here. The balance is not tested, so callers check it
// before they spend.
void DataMgrGameMarket::SpendCoins(const BigInteger& amount)
{
    Core().HandlePropsDelta(Cfg::PropsType::MarketCoin, -amount, 0, false, PropsDeltaType::None);
}

const CfgMarketWorkbench* DataMgrGameMarket::WorkbenchRow(int type)
{
    TbMarketWorkbench* table = TbMarketWorkbench::Instance();
    return table ? table->GetOrDefault(type) : nullptr;
}

// Raises the level's table price by the owned PriceRatio abilities for this workbench. The
// division comes last so that the fraction is dropped only once: a price of 250 with a bonus of
// 1500 gives 250 * 11500 / 10000 = 287. A level without a price entry sells for 0.
BigInteger DataMgrGameMarket::GetWorkbenchSalePrice(int type, int level) const
{
    const CfgMarketWorkbench* row = WorkbenchRow(type);
    const BigInteger* price = row ? LevelEntry(row->Price, level) : nullptr;
    if (price == nullptr)
    {
        return 0;
    }
    return *price * (RatioBase + GetMarketAbilityValue(Cfg::MarketAbility::PriceRatio, type)) / RatioBase;
}

// ---- activity opening, clock and badges ----

void DataMgrGameMarket::InitGameMarket()
{
    // The order counts: the activity opens only on an existing record, and the ability badge
    // compares costs with the coin figure that InitMarketUIResNum sets.
    SetGameMarketInitialData();
    InitMarketUIResNum();
    CheckStartActivityMarket();
    RefreshMarketRedDot();
    // The market may still be locked at start-up, so its unlocking gives the activity another
    // chance to open.
    Core().eventGroup.Add<SystemUnLockChange>(
        [this](SystemUnLockChange& message)
        {
            if (message.SystemUnLockType == Cfg::SystemUnLockType::GameMarket)
            {
                CheckStartActivityMarket();
            }
        });
    Core().eventGroup.Add<MarketConsumerTaskCompleteEvent>(
        [this](MarketConsumerTaskCompleteEvent& message)
        {
            GameMarketData& market = EnsureMarket();
            // The first sale of a type creates its entry at 0 before adding one. The ItemsSaleNum
            // quests read these counts.
            market.ItemSaleNum[message.Type] += 1;
            Core().SaveData(false);
        });
    Core().eventGroup.Add<UIMarketResBarNumUpdateEvent>(
        [this](UIMarketResBarNumUpdateEvent& message)
        {
            // None of the three market badges depends on points, so only coin updates refresh
            // them.
            if (message.IsCoin)
            {
                RefreshMarketRedDot();
            }
        });
}

void DataMgrGameMarket::SetGameMarketInitialData()
{
    if (Core().Data())
    {
        EnsureMarket();
    }
}

void DataMgrGameMarket::InitMarketUIResNum()
{
    Core().UIMarketCoin = Coins();
    Core().UIMarketPoint = Core().GetPropsNum(Cfg::PropsType::MarketPoint, 0);
}

void DataMgrGameMarket::CheckStartActivityMarket()
{
    GameMarketData* market = Market();
    TbMarketBase* base = TbMarketBase::Instance();
    // An EndTimeStamp of 0 means the activity has never opened. Once set it blocks this path for
    // good, even after the end has passed, so the starting coins are granted a single time.
    if (market == nullptr || base == nullptr || IsMarketLocked() || market->EndTimeStamp != 0)
    {
        return;
    }
    // Must be set before the shop is filled below: TryRefreshMarketShopItems gives up once the
    // time has reached EndTimeStamp, which a value of 0 would always satisfy.
    market->EndTimeStamp = Now() + static_cast<std::int64_t>(base->Data().Days) * TimeHelper::SecondsPerDay;
    Core().HandlePropsDelta(Cfg::PropsType::MarketCoin, base->Data().BaseMarketCoinNum, 0, false,
                            PropsDeltaType::None);
    Core().SetMarketUIResNum(true, Coins());
    TryRefreshMarketShopItems();
    Core().SaveData(false);
}

std::int64_t DataMgrGameMarket::GetActivityMarketEndTimeStamp() const
{
    const GameMarketData* market = Market();
    return market ? market->EndTimeStamp : 0;
}

void DataMgrGameMarket::RefreshMarketRedDot()
{
    RedDotMgr* dots = RedDotMgr::Instance();
    if (dots == nullptr)
    {
        return;
    }
    // All three badges are cleared first, so one whose reason has gone, or whose activity has
    // ended, stays dark after the early return.
    dots->ResetRedDotNode(OfflineRewardsRedDot);
    dots->ResetRedDotNode(AbilityRedDot);
    dots->ResetRedDotNode(QuestRedDot);
    const TbMarketBase* base = TbMarketBase::Instance();
    if (Market() == nullptr || base == nullptr || Now() >= GetActivityMarketEndTimeStamp())
    {
        return;
    }
    // The badge needs more than the configured time: with a limit of 600 seconds it is dark at 600
    // and lit at 601. The call also starts the offline clock if it has not been started.
    if (GetMarketOfflineTime() > base->Data().OfflineShowTime)
    {
        dots->ShowRedDotNode(OfflineRewardsRedDot);
    }
    if (HasMarketAbilityCanUpgrade())
    {
        dots->ShowRedDotNode(AbilityRedDot);
    }
    if (HasMarketQuestCanGet())
    {
        dots->ShowRedDotNode(QuestRedDot);
    }
}

// ---- workbenches ----

int DataMgrGameMarket::GetWorkbenchLevel(int type) const
{
    // Level 0 stands for a workbench that is not unlocked. In each entry Item1 is the level and
    // Item2 the site bits; the lookup uses find so that asking about a workbench never adds an
    // entry.
    const GameMarketData* market = Market();
    if (market == nullptr)
    {
        return 0;
    }
    auto it = market->WorkbenchDatas.find(type);
    return it == market->WorkbenchDatas.end() ? 0 : it->second.Item1;
}

// The result is a bit mask in which bit i is set once site i is unlocked: 5 means sites 0 and 2.
int DataMgrGameMarket::GetWorkbenchSiteState(int type) const
{
    const GameMarketData* market = Market();
    if (market == nullptr)
    {
        return 0;
    }
    auto it = market->WorkbenchDatas.find(type);
    return it == market->WorkbenchDatas.end() ? 0 : it->second.Item2;
}

// Workbenches open in the order of their type numbers, each asking for a level of the one before.
// A type with no predecessor in the record sees level 0 there, so it opens only if its
// UnlockFrontLevel is 0 or less.
bool DataMgrGameMarket::CanMarketWorkbenchUnlock(int type) const
{
    const CfgMarketWorkbench* row = WorkbenchRow(type);
    return row != nullptr && GetWorkbenchLevel(type) == 0 && GetWorkbenchLevel(type - 1) >= row->UnlockFrontLevel;
}

bool DataMgrGameMarket::CanMarketWorkbenchUnlockWithCost(int type) const
{
    // The row can be dereferenced here because CanMarketWorkbenchUnlock is false when there is
    // none.
    return CanMarketWorkbenchUnlock(type) && Coins() >= WorkbenchRow(type)->UnlockCost;
}

bool DataMgrGameMarket::UnlockMarketWorkbench(int type)
{
    GameMarketData* market = Market();
    // The contains test also turns away an entry saved at level 0, which the level check would
    // accept and the assignment below would overwrite together with its site bits.
    if (market == nullptr || !CanMarketWorkbenchUnlock(type) || market->WorkbenchDatas.contains(type))
    {
        return false;
    }
    const BigInteger& cost = WorkbenchRow(type)->UnlockCost;
    if (ShowCommonTipsEvent::CheckPropsNumThenSendTips(Cfg::PropsType::MarketCoin, 0, cost))
    {
        return false;
    }
    SpendCoins(cost);
    // A new workbench starts at level 1 with no site open; the sites are unlocked by separate
    // calls.
    market->WorkbenchDatas[type] = ValueTuple<int, int>{1, 0};
    MarketWorkbenchUnlockEvent::SendEventMessage(type, 1);
    return true;
}

bool DataMgrGameMarket::MarketWorkbenchCanUpgrade(int type) const
{
    const int level = GetWorkbenchLevel(type);
    const CfgMarketWorkbench* row = WorkbenchRow(type);
    // The number of upgrade costs is the top level: with 10 entries a workbench at 9 can still go
    // to 10, and one at 10 is refused. This range test also stands in for a null test on the entry
    // read below.
    if (level <= 0 || row == nullptr || level >= static_cast<int>(row->UpgradeCost.size()))
    {
        return false;
    }
    return Coins() >= *LevelEntry(row->UpgradeCost, level);
}

bool DataMgrGameMarket::UpgradeWorkbench(int type)
{
    GameMarketData* market = Market();
    const int level = GetWorkbenchLevel(type);
    const CfgMarketWorkbench* row = WorkbenchRow(type);
    // A level saved beyond the table counts as the top.
    if (market == nullptr || level <= 0 || row == nullptr || level >= static_cast<int>(row->UpgradeCost.size()))
    {
        return false;
    }
    const BigInteger& cost = *LevelEntry(row->UpgradeCost, level);
    if (ShowCommonTipsEvent::CheckPropsNumThenSendTips(Cfg::PropsType::MarketCoin, 0, cost))
    {
        return false;
    }
    SpendCoins(cost);
    market->WorkbenchDatas[type].Item1 = level + 1;
    MarketWorkbenchUpgradeEvent::SendEventMessage(type, level, level + 1);
    return true;
}

int DataMgrGameMarket::GetWorkbenchUnlockedSiteCount(int type) const
{
    const int level = GetWorkbenchLevel(type);
    if (level <= 0)
    {
        // -1 tells a locked workbench from an unlocked one with no site open yet, which gives 0.
        return -1;
    }
    const CfgMarketWorkbench* row = WorkbenchRow(type);
    const int* sites = row ? LevelEntry(row->SiteCount, level) : nullptr;
    const int state = GetWorkbenchSiteState(type);
    int count = 0;
    // Counts only the sites the current level allows: a state of 11 (bits 0, 1 and 3) with three
    // sites gives 2. The limit of 31 keeps the loop off the sign bit of the 32-bit mask.
    for (int i = 0; sites != nullptr && i < *sites && i < 31; ++i)
    {
        count += (state >> i) & 1;
    }
    return count;
}

bool DataMgrGameMarket::IsWorkbenchSiteUnlocked(int type, int siteIndex) const
{
    const GameMarketData* market = Market();
    // Sites 0 to 30 fit the mask below its sign bit; an index outside that range reads as not
    // unlocked.
    if (market == nullptr || siteIndex < 0 || siteIndex > 30)
    {
        return false;
    }
    auto it = market->WorkbenchDatas.find(type);
    return it != market->WorkbenchDatas.end() && ((it->second.Item2 >> siteIndex) & 1) != 0;
}

bool DataMgrGameMarket::HasWorkbenchSiteCanUnlock(int type) const
{
    const int level = GetWorkbenchLevel(type);
    if (level <= 0)
    {
        return false;
    }
    const CfgMarketWorkbench* row = WorkbenchRow(type);
    const int* sites = row ? LevelEntry(row->SiteCount, level) : nullptr;
    // One clear bit within the level's site count is enough: with three sites and a state of 3,
    // site 2 is still free. Coins play no part, as sites have no price here.
    for (int i = 0; sites != nullptr && i < *sites && i < 31; ++i)
    {
        if (!IsWorkbenchSiteUnlocked(type, i))
        {
            return true;
        }
    }
    return false;
}

void DataMgrGameMarket::UnlockMarketWorkbenchSite(int type)
{
    const CfgMarketWorkbench* row = WorkbenchRow(type);
    const int* sites = row ? LevelEntry(row->SiteCount, GetWorkbenchLevel(type)) : nullptr;
    // Tries every site the level allows. Those already open are skipped by the other overload, so
    // an event goes out just for the newly opened ones.
    for (int i = 0; sites != nullptr && i < *sites && i < 31; ++i)
    {
        UnlockMarketWorkbenchSite(type, i);
    }
}

void DataMgrGameMarket::UnlockMarketWorkbenchSite(int type, int siteIndex)
{
    GameMarketData* market = Market();
    if (market == nullptr || GetWorkbenchLevel(type) <= 0 || siteIndex < 0 || siteIndex > 30 ||
        IsWorkbenchSiteUnlocked(type, siteIndex))
    {
        return;
    }
    // The reference changes the saved mask in place, so the event carries the new value: 5 with
    // site 1 added becomes 7.
    int& bits = market->WorkbenchDatas[type].Item2;
    bits |= 1 << siteIndex;
    MarketWorkbenchUnlockSiteEvent::SendEventMessage(type, bits, siteIndex);
}

// ---- abilities ----

int DataMgrGameMarket::GetMarketAbilityValue(Cfg::MarketAbility type, int param) const
{
    // Adds up Param over the owned abilities of the given type. Owned ids that the table no longer
    // has are skipped.
    const GameMarketData* market = Market();
    TbMarketAbility* table = TbMarketAbility::Instance();
    if (market == nullptr || table == nullptr)
    {
        return 0;
    }
    int value = 0;
    for (int id : market->Ability)
    {
        const CfgMarketAbility* row = table->GetOrDefault(id);
        if (row == nullptr || row->Type != type)
        {
            continue;
        }
        switch (type)
        {
            case Cfg::MarketAbility::PriceRatio:
            case Cfg::MarketAbility::CreateCutTime:
                // These two types apply to listed workbenches only, so param must be in the row's
                // list. The types below hold for the whole market and ignore param, which is why
                // their callers pass -1.
                if (std::find(row->ParamList.begin(), row->ParamList.end(), param) != row->ParamList.end())
                {
                    value += row->Param;
                }
                break;
            case Cfg::MarketAbility::WorkerNum:
            case Cfg::MarketAbility::ConsumerNum:
            case Cfg::MarketAbility::WorkerMoveSpeed:
                value += row->Param;
                break;
            default:
                break;
        }
    }
    return value;
}

int DataMgrGameMarket::GetMarketWorkerTotalNum() const
{
    // One worker is there without any ability. The WorkerNumOwned quest repeats this sum, so both
    // have to change together.
    return GetMarketAbilityValue(Cfg::MarketAbility::WorkerNum, -1) + 1;
}

bool DataMgrGameMarket::OwnedMarketAbility(int id) const
{
    const GameMarketData* market = Market();
    return market && std::find(market->Ability.begin(), market->Ability.end(), id) != market->Ability.end();
}

bool DataMgrGameMarket::HasMarketAbilityCanUpgrade() const
{
    TbMarketAbility* table = TbMarketAbility::Instance();
    if (table == nullptr)
    {
        return false;
    }
    for (const CfgMarketAbility* row : table->DataList())
    {
        // Compares with the coin figure kept for the UI, whereas UpgradeMarketAbility charges
        // against the real balance.
        if (!OwnedMarketAbility(row->Id) && row->Cost <= Core().UIMarketCoin)
        {
            return true;
        }
    }
    return false;
}

void DataMgrGameMarket::UpgradeMarketAbility(const CfgMarketAbility& cfg)
{
    GameMarketData* market = Market();
    if (market == nullptr ||
        ShowCommonTipsEvent::CheckPropsNumThenSendTips(Cfg::PropsType::MarketCoin, 0, cfg.Cost) ||
        OwnedMarketAbility(cfg.Id))
    {
        return;
    }
    // The balance itself is read once more before the charge, since SpendCoins does not test it.
    if (Coins() < cfg.Cost)
    {
        Platform::Log::Info("钱不够");
        return;
    }
    SpendCoins(cfg.Cost);
    // Added before the badges are refreshed, so that the ability no longer counts as one to buy
    // and quests that depend on it see the new progress.
    market->Ability.push_back(cfg.Id);
    RefreshMarketRedDot();
    MarketAbilityUpgradeEvent::SendEventMessage(cfg.Id);
    Core().SaveData(false);
}

// ---- quests ----

std::pair<int, int> DataMgrGameMarket::GetMarketQuestProgress(const CfgMarketQuest& cfg) const
{
    // Returns the current value and the target; a quest is reached when the first is at least the
    // second.
    switch (cfg.Type)
    {
        case Cfg::MarketQuest::WorkbenchLevel:
            return {GetWorkbenchLevel(cfg.Param), cfg.TargetValue};
        case Cfg::MarketQuest::WorkerNumOwned:
            return {GetMarketAbilityValue(Cfg::MarketAbility::WorkerNum, -1) + 1, cfg.TargetValue};
        case Cfg::MarketQuest::ItemsSaleNum:
        {
            const GameMarketData* market = Market();
            int sold = 0;
            if (market != nullptr)
            {
                auto it = market->ItemSaleNum.find(cfg.Param);
                sold = it == market->ItemSaleNum.end() ? 0 : it->second;
            }
            return {sold, cfg.TargetValue};
        }
        case Cfg::MarketQuest::AbilityCompleted:
            // TargetValue is an ability id here and not an amount, so the pair is reduced to 0 or
            // 1 out of 1: with a TargetValue of 12, owning ability 12 gives {1, 1}.
            return {OwnedMarketAbility(cfg.TargetValue) ? 1 : 0, 1};
        default:
            return {0, 0};
    }
}

bool DataMgrGameMarket::HasGotMarketQuestRewards(int id) const
{
    const GameMarketData* market = Market();
    return market && std::find(market->CompletedQuestIds.begin(), market->CompletedQuestIds.end(), id) !=
                         market->CompletedQuestIds.end();
}

bool DataMgrGameMarket::HasMarketQuestCanGet() const
{
    TbMarketQuest* table = TbMarketQuest::Instance();
    if (table == nullptr)
    {
        return false;
    }
    for (const CfgMarketQuest* row : table->DataList())
    {
        // A FrontId of 0 means no predecessor. Otherwise the earlier quest must have been claimed,
        // not merely reached, so a chain offers its quests one after another.
        if (HasGotMarketQuestRewards(row->Id) || (row->FrontId != 0 && !HasGotMarketQuestRewards(row->FrontId)))
        {
            continue;
        }
        const auto [current, target] = GetMarketQuestProgress(*row);
        if (current >= target)
        {
            return true;
        }
    }
    return false;
}

void DataMgrGameMarket::GetMarketQuestRewards(const CfgMarketQuest& cfg)
{
    GameMarketData* market = Market();
    if (market == nullptr || HasGotMarketQuestRewards(cfg.Id))
    {
        return;
    }
    Core().HandlePropsDelta(cfg.Rewards.DropsId, cfg.Rewards.Num, false, PropsDeltaType::Drop_GameMarketQuest);
    // Recorded before the badges are refreshed, so this quest stops counting as claimable and one
    // that names it as FrontId can light the badge at once.
    market->CompletedQuestIds.push_back(cfg.Id);
    RefreshMarketRedDot();
    MarketQuestCompleteEvent::SendEventMessage(cfg.Id);
    Core().SaveData(false);
}

std::pair<int, int> DataMgrGameMarket::GetMarkAllQuestProgress() const
{
    const GameMarketData* market = Market();
    TbMarketQuest* table = TbMarketQuest::Instance();
    // The first number counts claimed quests; one that is reached but unclaimed is not in it.
    return {market ? static_cast<int>(market->CompletedQuestIds.size()) : 0,
            table ? static_cast<int>(table->Count()) : 0};
}

// ---- shop ----

void DataMgrGameMarket::TryRefreshMarketShopItems()
{
    GameMarketData* market = Market();
    TbMarketBase* baseTable = TbMarketBase::Instance();
    if (market == nullptr || baseTable == nullptr || IsMarketLocked() || Now() >= market->EndTimeStamp)
    {
        return;
    }
    const Cfg::Market::CfgMarketBase& base = baseTable->Data();
    // The whole list is built anew, so the bought marks go with the old offers.
    market->ShopItems.clear();

    const int sets = static_cast<int>(base.FixedShopItems.size());
    // The fixed sets take turns: with three sets, index 2 moves to 3 and wraps to 0. A saved index
    // out of range also restarts at 0, and with no sets at all the test below adds nothing.
    int next = market->CurFixedShopItemIndex + 1;
    if (next >= sets || next < 0)
    {
        next = 0;
    }
    market->CurFixedShopItemIndex = next;
    if (next < sets)
    {
        for (const Cfg::MarketShopItem& item : base.FixedShopItems[static_cast<std::size_t>(next)])
        {
            // The fields of an offer are the props id, the amount, the price in market points and
            // whether it has been bought.
            market->ShopItems.push_back({item.PropsId, DrawAmount(item.NumRange), item.Price, false});
        }
    }

    // Candidates for the random offers, grouped by rarity: only weapons, armor, skills and pets of
    // which the player holds at least one.
    std::map<int, std::vector<const Cfg::Global::CfgProps*>> pools;
    if (Cfg::Global::TbProps* props = Cfg::Global::TbProps::Instance())
    {
        for (const Cfg::Global::CfgProps* row : props->DataList())
        {
            const bool gear = row->Type == Cfg::PropsType::Weapon || row->Type == Cfg::PropsType::Armor ||
                              row->Type == Cfg::PropsType::Skill || row->Type == Cfg::PropsType::Pet;
            if (gear && row->Rarity != Cfg::RarityType::None && Core().GetPropsNum(row->Id) > 0)
            {
                pools[static_cast<int>(row->Rarity)].push_back(row);
            }
        }
    }
    for (const Cfg::MarketShopRarityItem& entry : base.RandomShopItems)
    {
        int rarity = static_cast<int>(entry.Rarity);
        if (rarity <= 0)
        {
            continue;
        }
        // Falls back to the nearest lower rarity the player owns: a wanted 5 with pools 2 and 3
        // draws from 3. Testing with contains matters, as indexing the map would create an empty
        // pool with nothing to pick. If no pool is found down to 1, the entry makes no offer.
        while (rarity >= 1 && !pools.contains(rarity))
        {
            --rarity;
        }
        if (rarity < 1)
        {
            continue;
        }
        // Each entry draws on its own and nothing leaves the pool, so the same item can fill two
        // offers.
        const auto& pool = pools[rarity];
        const Cfg::Global::CfgProps* picked =
            pool[static_cast<std::size_t>(Platform::Random::Global().Range(0, static_cast<int>(pool.size())))];
        // Amount and price follow the rarity of the picked item, not the one wanted, so an item
        // from a lower pool sells on its own terms. The first entry of that rarity decides;
        // without one the pick is dropped.
        auto offer = std::find_if(base.RandomShopItems.begin(), base.RandomShopItems.end(),
                                  [&](const Cfg::MarketShopRarityItem& e) { return e.Rarity == picked->Rarity; });
        if (offer == base.RandomShopItems.end())
        {
            continue;
        }
        market->ShopItems.push_back({picked->Id, DrawAmount(offer->NumRange), offer->Price, false});
    }
    Core().SaveData(false);
}

void DataMgrGameMarket::AddMarketRefreshCount()
{
    if (GameMarketData* market = Market())
    {
        market->RefreshShopCount += 1;
        Core().SaveData(false);
    }
}

void DataMgrGameMarket::ResetMarketRefreshCount()
{
    if (GameMarketData* market = Market())
    {
        market->RefreshShopCount = 0;
    }
}

bool DataMgrGameMarket::BuyMarketShopItem(int index)
{
    GameMarketData* market = Market();
    if (market == nullptr || index < 0)
    {
        if (index < 0)
        {
            Platform::Log::Warning(Platform::Format::Composite("BuyMarketShopItem: no offer {0}", index));
        }
        return false;
    }
    if (index >= static_cast<int>(market->ShopItems.size()) || market->ShopItems[static_cast<std::size_t>(index)].Item4)
    {
        return false;
    }
    // A copy, because the list may change while the props are paid and granted below.
    const auto offer = market->ShopItems[static_cast<std::size_t>(index)];
    if (ShowCommonTipsEvent::CheckPropsNumThenSendTips(Cfg::PropsType::MarketPoint, 0, offer.Item3))
    {
        return false;
    }
    Core().HandlePropsDelta(Cfg::PropsType::MarketPoint, -BigInteger(offer.Item3), 0, false, PropsDeltaType::None);
    Cfg::Global::TbProps* props = Cfg::Global::TbProps::Instance();
    const Cfg::Global::CfgProps* row = props ? props->GetOrDefault(offer.Item1) : nullptr;
    if (row != nullptr && row->Type == Cfg::PropsType::IdleGold)
    {
        // For idle gold the amount is in hours and is turned into minutes of offline income: 2 at
        // 500 gold a minute gives 2 * 60 * 500 = 60000.
        const BigInteger gold = BigInteger(offer.Item2) * 60 * Family<DataMgrOffline>().GetOfflineMinuteCoin();
        Core().HandlePropsDelta(Cfg::PropsType::Gold, gold, 0, false, PropsDeltaType::None);
    }
    else
    {
        Core().HandlePropsDelta(offer.Item1, offer.Item2, false, PropsDeltaType::Drop_GameMarketBuy);
    }
    // The grants may have sent events whose listeners changed the list; the offer is found again.
    if (index < static_cast<int>(market->ShopItems.size()))
    {
        market->ShopItems[static_cast<std::size_t>(index)].Item4 = true;
    }
    MarketBoughtProductEvent::SendEventMessage(index);
    return true;
}

// ---- offline earnings, flying chest, double time ----

int DataMgrGameMarket::GetMarketOfflineTime()
{
    GameMarketData* market = Market();
    if (market == nullptr)
    {
        return 0;
    }
    const std::int64_t now = Now();
    // A start time of 0 means the clock has not begun, so the first call starts it and reports no
    // time passed.
    if (market->OfflineStartTime == 0)
    {
        market->OfflineStartTime = now;
        // Kept with the next save, so a restart does not begin the period again.
        Core().SaveData(true);
        return 0;
    }
    const std::int64_t seconds = now - market->OfflineStartTime;
    // Held within the int range before narrowing. The result is negative if the clock has gone
    // back behind the saved start; GetMarketOfflineCoins then pays nothing.
    return static_cast<int>(std::clamp<std::int64_t>(seconds, INT32_MIN, INT32_MAX));
}

BigInteger DataMgrGameMarket::GetMarketOfflineMinutesRewards() const
{
    const GameMarketData* market = Market();
    const TbMarketBase* base = TbMarketBase::Instance();
    if (market == nullptr || base == nullptr)
    {
        return 0;
    }
    // The earnings of one minute: the sale prices of all unlocked workbenches, scaled by the
    // configured ratio. Prices of 100 and 250 with a ratio of 5000 give 350 * 5000 / 10000 = 175.
    BigInteger sum = 0;
    for (const auto& [type, entry] : market->WorkbenchDatas)
    {
        if (entry.Item1 > 0)
        {
            sum += GetWorkbenchSalePrice(type, entry.Item1);
        }
    }
    return sum * base->Data().OfflineRewardsDelta / RatioBase;
}

BigInteger DataMgrGameMarket::GetMarketOfflineCoins()
{
    const TbMarketBase* base = TbMarketBase::Instance();
    GameMarketData* market = Market();
    if (market == nullptr || base == nullptr)
    {
        return 0;
    }
    // Time beyond the maximum is not paid, and only whole minutes count: with a maximum of 7200
    // seconds, 10000 seconds away pay 120 minutes, while 59 seconds pay none.
    const int seconds = std::min(GetMarketOfflineTime(), base->Data().OfflineMaxTime);
    const int minutes = seconds / 60;
    const BigInteger coins = BigInteger(minutes) * GetMarketOfflineMinutesRewards();
    // With nothing to pay, the start time stays as it is, so a period shorter than a minute goes
    // on growing instead of being lost.
    if (coins <= 0)
    {
        return 0;
    }
    Core().HandlePropsDelta(Cfg::PropsType::MarketCoin, coins, 0, false, PropsDeltaType::None);
    // Restarted before the badges are refreshed, or the offline badge would be judged by the
    // period just paid. Seconds past the last whole minute are dropped.
    market->OfflineStartTime = Now();
    RefreshMarketRedDot();
    Core().SaveData(false);
    UIMarketOfflineUpdateEvent::SendEventMessage();
    return coins;
}

BigInteger DataMgrGameMarket::GetFlyChestRewards() const
{
    const GameMarketData* market = Market();
    const TbMarketBase* base = TbMarketBase::Instance();
    if (market == nullptr || base == nullptr)
    {
        return 0;
    }
    // Sums the upgrade cost at each unlocked workbench's present level and takes the configured
    // share: costs of 400 and 600 with a ratio of 2500 give 1000 * 2500 / 10000 = 250. A workbench
    // without a row or a cost entry adds nothing.
    BigInteger sum = 0;
    for (const auto& [type, entry] : market->WorkbenchDatas)
    {
        const CfgMarketWorkbench* row = entry.Item1 > 0 ? WorkbenchRow(type) : nullptr;
        if (const BigInteger* cost = row ? LevelEntry(row->UpgradeCost, entry.Item1) : nullptr)
        {
            sum += *cost;
        }
    }
    return sum * base->Data().FlyBoxRewardsDelta / RatioBase;
}

void DataMgrGameMarket::SetMarketDoubleRewardsTime(int seconds)
{
    if (GameMarketData* market = Market())
    {
        // Replaces the stored time; nothing is added to what was left.
        market->DoubleRewardsTime = seconds;
        Core().SaveData(true);
    }
}

// ---- hand-over from the simulation ----

void DataMgrGameMarket::SyncGameMarketData(GameMarket::MarketConsumerList& consumers,
                                           GameMarket::MarketWorkerList& workers)
{
    GameMarketData& market = EnsureMarket();
    // The lists are moved, so the caller gives up their contents. The simulation may pass the
    // record's own lists, and moving one onto itself could lose it, hence the address tests.
    if (&consumers != &market.ConsumerData)
    {
        market.ConsumerData = std::move(consumers);
    }
    if (&workers != &market.WorkerData)
    {
        market.WorkerData = std::move(workers);
    }
}

void DataMgrGameMarket::SaveGameMarketData(const GameMarket::MarketConsumerList& consumers,
                                           const GameMarket::MarketWorkerList& workers)
{
    // The caller keeps its objects, so the record receives copies of the consumers and workers
    // themselves and not shared ones. Every element must be non-null, as each is dereferenced.
    GameMarket::MarketConsumerList consumerCopies;
    consumerCopies.reserve(consumers.size());
    for (const auto& consumer : consumers)
    {
        consumerCopies.emplace_back(GameMarket::MarketConsumer(*consumer));
    }
    GameMarket::MarketWorkerList workerCopies;
    workerCopies.reserve(workers.size());
    for (const auto& worker : workers)
    {
        workerCopies.emplace_back(GameMarket::MarketWorker(*worker));
    }
    // Replaced only after both copies are complete, so passing in the record's own lists still
    // works; clearing them earlier would destroy the source.
    GameMarketData& market = EnsureMarket();
    market.ConsumerData = std::move(consumerCopies);
    market.WorkerData = std::move(workerCopies);
    Core().SaveData(true);
}

}  // namespace Ostrand::Game
