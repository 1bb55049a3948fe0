#pragma once

#include <any>
#include <array>
#include <memory>
#include <vector>

#include "core/record/MarketRecords.h"
#include "platform/EventBus.h"
#include "platform/Object.h"
#include "platform/SingletonRegistry.h"
#include "platform/Timer.h"
#include "platform/Vector.h"

namespace Ostrand::Platform
{
class AsyncOperationBase;
class Camera;
class GameObject;
}  // namespace Ostrand::Platform

namespace Ostrand::Game
{
class DataMgrGameMarket;
}

namespace Ostrand::GameMarket
{

class GameMarketScene;
class MarketDesk;
class MarketWorkbench;

// Runs the market scene: builds it on entry from the saved customers and workers, steps them at a
// fixed rate while it is open, spawns customers with their orders, pays the sales, hires workers,
// and hands the walkers back to the record on leaving.
class GameMarketMgr : public Platform::ServiceSingleton<GameMarketMgr>
{
public:
    static constexpr const char* ScenePath = "Assets/Res/Prefabs/GameMarket/GameMarket.prefab";
    static constexpr const char* MainWindowName = "Ostrand.UI.UIGameMarketMain";
    static constexpr const char* WaitingWindowName = "Ostrand.UI.UIWaiting";
    static constexpr int ConsumerViewCount = 16;
    static constexpr int WorkbenchCount = 4;

    GameMarketMgr();
    ~GameMarketMgr() override;

    void OnCreate(const std::any& createParam) override;
    // The per-frame hook with the engine's frame time.
    void OnUpdate() override;
    void OnDestroy() override {}

    // The loop of one frame of length dt.
    void Tick(float dt);

    void Enter();
    void Exit();
    // Builds the scene over MarketRoot from the saved state (Enter does it once the assets are there).
    void Init();
    // The scene root to build on (instead of one made from the cached layout).
    void AdoptRoot(Platform::GameObject* root);

    // The market part of the running data store, or nullptr.
    static Game::DataMgrGameMarket* MarketData();

    // Rates and times.
    int GetConsumerNum() const;
    int GetWorkerMaxNum() const;
    int GetConsumerSpeed() const;
    int GetWorkerSpeed() const;
    int GetTakeTaskTime() const;
    // Seconds of making at the workbench's level; 0 for a locked one.
    float GetDoingTaskTime(int type) const;
    int GetNewConsumerStyle() const;
    int GetWorkerStyle(int index) const;

    // Customers.
    MarketConsumer* GetConsumer(int id) const;
    MarketConsumer* GetWaitingConsumer() const;
    void DisposeConsumer(MarketConsumer& consumer);
    void SetConsumerTaskComplete(int consumerId);
    Platform::Vector2 GetConsumerSpawnPos(int desk) const;
    Platform::Vector2 GetConsumerDeskPos(int desk) const;
    Platform::Vector2 GetWorkerPos(int desk) const;
    Platform::Vector2 GetWorkerSpawnPos(int index) const;

    // Workbench sites.
    int GetWorkbenchEmptyPosIndex(int type, int workerId) const;
    void SetWorkbenchPosWorkerId(int type, int index, int workerId);
    Platform::Vector2 GetWorkerBenchWorkerPos(int type, int index) const;
    void SwitchWorkbenchEnable(int type, int index, bool enable);

    // The rates of the step in progress (abilities do not change within a step).
    int StepConsumerSpeed() const { return m_StepConsumerSpeed; }
    int StepWorkerSpeed() const { return m_StepWorkerSpeed; }
    float StepTakeTime() const { return m_StepTakeTime; }
    float StepDoingTime(int type) const;

    // Hires the next worker, in its box.
    void HireWorker();

    Platform::GameObject* MarketRoot() const { return m_MarketRoot.Get(); }
    GameMarketScene* Scene() const { return m_Scene; }
    Platform::Camera* MarketcCamera() const;
    float LogicTimeScale = 1.0f;
    bool StrictTickFrame = false;

    bool Running() const { return m_Running; }
    bool LogicUpdating() const { return m_LogicUpdating; }
    int LogicFrameIdx() const { return m_LogicFrameIdx; }
    double LogicTotalPassedTime() const { return m_LogicTotalPassedTime; }
    float LogicFrameDuration() const { return m_LogicFrameDuration; }
    int LogicFrameRate() const { return m_LogicFrameRate; }
    const MarketConsumerList& Consumers() const;
    const MarketWorkerList& Workers() const;
    MarketWorkbench* Workbench(int type) const;
    MarketDesk* Desk() const { return m_MarketDesk.get(); }
    // The highest customer id handed out.
    int ConsumerId() const { return m_ConsumerId; }
    // Sales paid since the manager was made.
    long long SalesPaid() const { return m_SalesPaid; }

private:
    void ConsumersStep(float h);
    void WorkersStep(float h);
    void SpawnConsumer();
    int TakeConsumerView(int id) const;
    void DropLeftConsumers();
    void RestoreConsumers(MarketConsumerList& saved);
    void RestoreWorkers(MarketWorkerList& saved);

    // The marker points, read once per visit: the markers stand still while the scene runs.
    enum PointGroup
    {
        ConsumerSpawn,
        ConsumerDesk,
        WorkerDesk,
        WorkerSpawn,
        PointGroups,
    };
    void ReadPoints();
    Platform::Vector2 Point(PointGroup group, int index) const;
    std::array<std::vector<Platform::Vector2>, PointGroups> m_Points;
    std::array<std::vector<Platform::Vector2>, WorkbenchCount> m_SitePoints;

    MarketConsumerList* m_Consumers = nullptr;
    MarketWorkerList* m_Workers = nullptr;
    MarketConsumerList m_OwnConsumers;
    MarketWorkerList m_OwnWorkers;
    // Customers that left during the step in progress, dropped once it is over.
    MarketConsumerList m_Left;
    std::vector<std::unique_ptr<MarketWorkbench>> m_Workbenches;
    std::unique_ptr<MarketDesk> m_MarketDesk;
    int m_ConsumerId = 1;
    Platform::Timer m_ConsumerSpawnTimer;
    Platform::ObjectRef<Platform::GameObject> m_MarketRoot;
    GameMarketScene* m_Scene = nullptr;
    Game::DataMgrGameMarket* m_Data = nullptr;
    Platform::ListenerGroup m_EventGroup;
    std::shared_ptr<Platform::AsyncOperationBase> m_Waiting;
    std::shared_ptr<int> m_Alive;
    bool m_Running = true;
    // From Enter until the market's layouts are cached.
    bool m_Entering = false;
    bool m_LogicUpdating = false;
    int m_LogicFrameRate = 60;
    float m_LogicFrameDuration = 1.0f / 60.0f;
    int m_LogicFrameIdx = 0;
    // Running clocks in double: in single precision a market open for hours would drop steps.
    double m_LogicTotalPassedTime = 0;
    double m_LogicTickPassTime = 0;
    double m_NextLogicTickTime = 0;
    long long m_SalesPaid = 0;
    int m_StepConsumerSpeed = 0;
    int m_StepWorkerSpeed = 0;
    float m_StepTakeTime = 0;
    // Filled as the step first asks.
    mutable std::array<float, WorkbenchCount> m_StepDoingTime{};
    mutable std::array<bool, WorkbenchCount> m_StepDoingKnown{};
};

}  // namespace Ostrand::GameMarket
