#pragma once

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "core/record/RecordTypes.h"
#include "platform/BigInteger.h"
#include "platform/OrderedMap.h"
#include "platform/Vector.h"

namespace Ostrand::GameMarket
{

// The market simulation's side of a walker while the scene runs (its state machine and view).
class MarketConsumerModel;
class MarketWorkerModel;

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

// A customer's order, kept inside the customer. Timer and WorkbenchIndex mirror the serving worker's
// progress (-1: none), so a saved market resumes a take or a making where it stopped.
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

// A market worker. While the scene runs the record's entry is the live worker itself: `deltaTime` is
// the length of the step in progress (written with the snapshot, never read back) and `Live` its
// state machine and view. A copy is the saved part only.
struct MarketWorker
{
    int Id = 0;
    int StyleId = 0;
    int Dir = 0;
    Platform::Vector2 Pos;
    MarketWorkerState State = MarketWorkerState::Box;
    int ConsumerId = 0;
    float deltaTime = 0.0f;
    std::shared_ptr<MarketWorkerModel> Live;

    MarketWorker() = default;
    MarketWorker(const MarketWorker& o)
        : Id(o.Id), StyleId(o.StyleId), Dir(o.Dir), Pos(o.Pos), State(o.State), ConsumerId(o.ConsumerId)
    {
    }
    MarketWorker& operator=(const MarketWorker& o)
    {
        MarketWorker copy(o);
        copy.Live = std::move(Live);
        copy.deltaTime = deltaTime;
        return *this = std::move(copy);
    }
    MarketWorker(MarketWorker&&) noexcept = default;
    MarketWorker& operator=(MarketWorker&&) noexcept = default;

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

// A market customer; as the worker, the live customer while the scene runs.
struct MarketConsumer
{
    int Id = 0;
    int StyleId = 0;
    int Dir = 0;
    Platform::Vector2 Pos;
    MarketConsumerState State = MarketConsumerState::Comming;
    MarketTask Task;
    float deltaTime = 0.0f;
    std::shared_ptr<MarketConsumerModel> Live;

    MarketConsumer() = default;
    MarketConsumer(const MarketConsumer& o)
        : Id(o.Id), StyleId(o.StyleId), Dir(o.Dir), Pos(o.Pos), State(o.State), Task(o.Task)
    {
    }
    MarketConsumer& operator=(const MarketConsumer& o)
    {
        MarketConsumer copy(o);
        copy.Live = std::move(Live);
        copy.deltaTime = deltaTime;
        return *this = std::move(copy);
    }
    MarketConsumer(MarketConsumer&&) noexcept = default;
    MarketConsumer& operator=(MarketConsumer&&) noexcept = default;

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

// A list entry that keeps its own address while the list around it grows, shrinks and moves: the
// live walkers are the record's entries, and their state machines point at them. Saved as the entry
// itself; a copy is a new entry.
template <class T>
class RecordBox
{
public:
    RecordBox() : m_Item(std::make_unique<T>()) {}
    RecordBox(T item) : m_Item(std::make_unique<T>(std::move(item))) {}  // NOLINT: a list of T reads as one
    RecordBox(const RecordBox& o) : m_Item(std::make_unique<T>(*o.m_Item)) {}
    RecordBox& operator=(const RecordBox& o)
    {
        m_Item = std::make_unique<T>(*o.m_Item);
        return *this;
    }
    RecordBox(RecordBox&&) noexcept = default;
    RecordBox& operator=(RecordBox&&) noexcept = default;

    T& operator*() const { return *m_Item; }
    T* operator->() const { return m_Item.get(); }
    T* get() const { return m_Item.get(); }

    template <class S, class V>
    static void Members(S& s, V& v)
    {
        T::Members(*s.m_Item, v);
    }
    bool operator==(const RecordBox& o) const { return *m_Item == *o.m_Item; }

private:
    std::unique_ptr<T> m_Item;
};

using MarketWorkerList = std::vector<RecordBox<MarketWorker>>;
using MarketConsumerList = std::vector<RecordBox<MarketConsumer>>;

}  // namespace Ostrand::GameMarket

namespace Ostrand::Game
{

struct GameMarketData
{
    std::int64_t EndTimeStamp = 0;
    // Workbench type -> (level, site bits).
    Platform::OrderedMap<int, ValueTuple<int, int>> WorkbenchDatas;
    GameMarket::MarketWorkerList WorkerData;
    GameMarket::MarketConsumerList ConsumerData;
    std::vector<int> Ability;
    std::vector<int> CompletedQuestIds;
    int CurFixedShopItemIndex = 0;
    // (prop id, amount, price in market points, bought).
    std::vector<ValueTuple<int, int, int, bool>> ShopItems;
    // Workbench type -> orders of that type delivered.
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
