#pragma once

#include <cstdint>
#include <vector>

#include "core/record/RecordTypes.h"
#include "platform/BigInteger.h"
#include "platform/OrderedMap.h"
#include "platform/Vector.h"

namespace Ostrand::GameMarket
{

enum class MarketWorkerState : std::int32_t
{
    Box = 0,
    Idle = 1,
    Taking = 2,
    Doing = 3,
    Offering = 4,
};

enum class MarketConsumerState : std::int32_t
{
    Comming = 0,
    WaitingTake = 1,
    WaitingOffer = 2,
    Going = 3,
};

enum class TaskState : std::int32_t
{
    Waiting = 0,
    Taking = 1,
    Doing = 2,
    Over = 3,
};

// A customer's order, kept inside the customer.
struct MarketTask
{
    int DeskId = 0;
    int Type = 0;
    Platform::BigInteger Price;
    TaskState State = TaskState::Waiting;
    float Timer = 0.0f;
    int WorkbenchIndex = 0;

    template <class S, class V>
    static void Members(S& s, V& v)
    {
        v("DeskId", s.DeskId);
        v("Type", s.Type);
        v("Price", s.Price);
        v("State", s.State);
        v("Timer", s.Timer);
        v("WorkbenchIndex", s.WorkbenchIndex);
    }
    bool operator==(const MarketTask&) const = default;
};

// The saved part of a market worker; `deltaTime` is the length of the step in progress, written
// with the snapshot and never read back.
struct MarketWorker
{
    int Id = 0;
    int StyleId = 0;
    int Dir = 0;
    Platform::Vector2 Pos;
    MarketWorkerState State = MarketWorkerState::Box;
    int ConsumerId = 0;
    float deltaTime = 0.0f;

    float DeltaTime() const { return deltaTime; }

    template <class S, class V>
    static void Members(S& s, V& v)
    {
        v("Id", s.Id);
        v("StyleId", s.StyleId);
        v("Dir", s.Dir);
        v("Pos", s.Pos);
        v("State", s.State);
        v("ConsumerId", s.ConsumerId);
        v.WriteOnly("DeltaTime", s.DeltaTime());
    }
    bool operator==(const MarketWorker& o) const
    {
        return Id == o.Id && StyleId == o.StyleId && Dir == o.Dir && Pos == o.Pos && State == o.State &&
               ConsumerId == o.ConsumerId;
    }
};

struct MarketConsumer
{
    int Id = 0;
    int StyleId = 0;
    int Dir = 0;
    Platform::Vector2 Pos;
    MarketConsumerState State = MarketConsumerState::Comming;
    MarketTask Task;
    float deltaTime = 0.0f;

    float DeltaTime() const { return deltaTime; }

    template <class S, class V>
    static void Members(S& s, V& v)
    {
        v("Id", s.Id);
        v("StyleId", s.StyleId);
        v("Dir", s.Dir);
        v("Pos", s.Pos);
        v("State", s.State);
        v("Task", s.Task);
        v.WriteOnly("DeltaTime", s.DeltaTime());
    }
    bool operator==(const MarketConsumer& o) const
    {
        return Id == o.Id && StyleId == o.StyleId && Dir == o.Dir && Pos == o.Pos && State == o.State &&
               Task == o.Task;
    }
};

}  // namespace Ostrand::GameMarket

namespace Ostrand::Game
{

struct GameMarketData
{
    std::int64_t EndTimeStamp = 0;
    // Workbench id -> (level, site state).
    Platform::OrderedMap<int, ValueTuple<int, int>> WorkbenchDatas;
    std::vector<GameMarket::MarketWorker> WorkerData;
    std::vector<GameMarket::MarketConsumer> ConsumerData;
    std::vector<int> Ability;
    std::vector<int> CompletedQuestIds;
    int CurFixedShopItemIndex = 0;
    // (prop id, amount, price in market points, bought).
    std::vector<ValueTuple<int, int, int, bool>> ShopItems;
    Platform::OrderedMap<int, int> ItemSaleNum;
    int RefreshShopCount = 0;
    std::int64_t OfflineStartTime = 0;
    int DoubleRewardsTime = 0;

    template <class S, class V>
    static void Members(S& s, V& v)
    {
        v("EndTimeStamp", s.EndTimeStamp);
        v("WorkbenchDatas", s.WorkbenchDatas);
        v("WorkerData", s.WorkerData);
        v("ConsumerData", s.ConsumerData);
        v("Ability", s.Ability);
        v("CompletedQuestIds", s.CompletedQuestIds);
        v("CurFixedShopItemIndex", s.CurFixedShopItemIndex);
        v("ShopItems", s.ShopItems);
        v("ItemSaleNum", s.ItemSaleNum);
        v("RefreshShopCount", s.RefreshShopCount);
        v("OfflineStartTime", s.OfflineStartTime);
        v("DoubleRewardsTime", s.DoubleRewardsTime);
    }
    bool operator==(const GameMarketData&) const = default;
};

}  // namespace Ostrand::Game
