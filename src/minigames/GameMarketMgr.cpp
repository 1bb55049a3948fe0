/*
 * Runs the live market: customers take counter positions and place orders, and workers serve them
 * at the workbenches. Enter loads the assets and the scene, then Init restores the saved customers
 * and workers and hands their lists to the player record. Tick steps customers before workers
 * until Exit stops the loop and has the record keep copies. While the scene runs, m_Consumers and
 * m_Workers point into the record; the m_Own lists serve the restoring before that. The customer
 * and worker models get a reference to this class, which offers them positions, times, workbench
 * sites and payment.
 */
#include "minigames/GameMarketMgr.h"

#include <algorithm>
#include <string>

#include "config/battle/CfgLeader.h"
#include "config/enums/MarketAbility.h"
#include "config/enums/PropsType.h"
#include "config/market/CfgMarketBase.h"
#include "config/market/CfgMarketWorkbench.h"
#include "core/assets/AssetCacheOperationHandle.h"
#include "core/assets/AssetMgr.h"
#include "core/data/DataMgrCore.h"
#include "core/events/BattleControlEvents.h"
#include "core/events/MarketEvents.h"
#include "core/window/UIWindowHost.h"
#include "minigames/DataMgrGameMarket.h"
#include "minigames/GameMarketScene.h"
#include "minigames/MarketConsumerView.h"
#include "minigames/MarketDesk.h"
#include "minigames/MarketDeskView.h"
#include "minigames/MarketWalkers.h"
#include "minigames/MarketWorkbench.h"
#include "minigames/MarketWorkbenchView.h"
#include "minigames/MarketWorkerView.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "platform/Time.h"
#include "platform/Transform.h"
#include "platform/render/Camera.h"
#include "platform/ui/Physics2DRaycaster.h"

namespace Ostrand::GameMarket
{

using Cfg::MarketAbility;
using Platform::BigInteger;
using Platform::Vector2;

namespace
{

constexpr int RatioBase = 10000;

// Null while the table is not loaded; the rate and style methods then fall back to 0.
const Cfg::Market::CfgMarketBase* BaseRow()
{
    Cfg::Market::TbMarketBase* table = Cfg::Market::TbMarketBase::Instance();
    return table ? &table->Data() : nullptr;
}

// Child `index` of a marker group, as a world point; the origin when the layout lacks it.
Vector2 ChildPoint(const Platform::Transform* group, int index)
{
    if (group == nullptr || index < 0 || static_cast<std::size_t>(index) >= group->ChildCount())
    {
        return Vector2::Zero();
    }
    return group->GetChild(static_cast<std::size_t>(index)).Position().XY();
}

// Views are bound by child order, so the layout has to list workbench views by type and worker
// views by worker index.
template <class View>
View* ChildView(const Platform::Transform* parent, int index)
{
    if (parent == nullptr || index < 0 || static_cast<std::size_t>(index) >= parent->ChildCount())
    {
        return nullptr;
    }
    return parent->GetChild(static_cast<std::size_t>(index)).GetGameObject().GetComponent<View>();
}

}  // namespace

// m_Alive is a lifetime token: asynchronous callbacks hold weak copies of it, which expire with
// this object.
GameMarketMgr::GameMarketMgr() : m_ConsumerSpawnTimer(Platform::Timer::Repeating(0.0f, 1.0f)), m_Alive(std::make_shared<int>(0))
{
    m_Left.reserve(ConsumerViewCount);
}

GameMarketMgr::~GameMarketMgr() = default;

void GameMarketMgr::OnCreate(const std::any&)
{
    m_EventGroup.Add<Game::MarketGameRunSwitchEvent>([this](Game::MarketGameRunSwitchEvent& message)
                                                     { m_Running = message.Enable; });
    m_EventGroup.Add<Game::MarketAbilityUpgradeEvent>(
        [this](Game::MarketAbilityUpgradeEvent&)
        {
            // The event does not say here which ability rose, so the worker count is compared with
            // the cap after each upgrade. One event hires at most one worker, and none while no
            // scene runs, since m_Workers is null then.
            if (m_Workers != nullptr && static_cast<int>(m_Workers->size()) < GetWorkerMaxNum())
            {
                HireWorker();
            }
        });
}

void GameMarketMgr::OnUpdate()
{
    Tick(static_cast<float>(Platform::Time::DeltaTime()));
}

Game::DataMgrGameMarket* GameMarketMgr::MarketData()
{
    // A cross-cast from the core to the market part of the same object; without an instance the
    // cast of null gives null.
    return dynamic_cast<Game::DataMgrGameMarket*>(Game::DataMgrCore::Instance());
}

// ---- scene ----

void GameMarketMgr::Enter()
{
    // A second tap while the market is open or loading would build a second scene over the first.
    if (m_LogicUpdating || m_Entering)
    {
        Platform::Log::Warning("GameMarketMgr.Enter: the market is open already");
        return;
    }
    // Covers the loading time, until Init sets m_LogicUpdating at its end.
    m_Entering = true;
    // The camera and culling switches hold for the whole stay; Exit sends the opposite of both.
    Game::BattleCameraSwitchEvent::SendEventMessage(false);
    Game::UIWindowHost::Current().SwitchUICullingMask(false);
    Game::UIWindowHost& windows = Game::UIWindowHost::Current();
    m_Waiting = windows.OpenWindowAsync(WaitingWindowName, Platform::UserData{0, 5});
    Game::AssetMgr* assets = Game::AssetMgr::Instance();
    if (assets == nullptr)
    {
        Platform::Log::Error("GameMarketMgr.Enter: no asset cache");
        m_Entering = false;
        return;
    }
    // Loading can outlast this object, so the callback tests the token before it touches a member.
    std::weak_ptr<int> alive = m_Alive;
    assets->PrecacheGameMarketAssets()->AddCompleted(
        [this, alive](Platform::AsyncOperationBase&)
        {
            if (alive.expired())
            {
                return;
            }
            m_Entering = false;
            Game::UIWindowHost& host = Game::UIWindowHost::Current();
            // The waiting window opens asynchronously too. If the assets are ready first, closing
            // it is put off until its own opening has finished; otherwise it is closed at once.
            std::shared_ptr<Platform::AsyncOperationBase> waiting = std::move(m_Waiting);
            if (waiting && !waiting->IsFinished())
            {
                waiting->AddCompleted([alive](Platform::AsyncOperationBase&)
                                      {
                                          if (!alive.expired())
                                          {
                                              Game::UIWindowHost::Current().CloseWindow(WaitingWindowName);
                                          }
                                      });
            }
            else
            {
                host.CloseWindow(WaitingWindowName);
            }
            host.OpenWindowAsync(MainWindowName, {});
            // Exit itself only hides the root, so one that still exists is reused and just
            // initialised again.
            if (m_MarketRoot.Get() == nullptr)
            {
                Game::AssetMgr* cache = Game::AssetMgr::Instance();
                Platform::Transform* root = cache ? cache->CreateSceneObject(ScenePath) : nullptr;
                if (root == nullptr)
                {
                    Platform::Log::Error("GameMarketMgr.Enter: the market scene cannot be made");
                    return;
                }
                root->SetParent(nullptr, true);
                m_MarketRoot = Platform::ObjectRef<Platform::GameObject>(&root->GetGameObject());
            }
            m_MarketRoot->SetActive(true);
            Init();
        });
}

// Takes a root made elsewhere in place of the one Enter would create. It only shows the root; Init
// still has to run.
void GameMarketMgr::AdoptRoot(Platform::GameObject* root)
{
    m_MarketRoot = Platform::ObjectRef<Platform::GameObject>(root);
    if (root != nullptr)
    {
        root->SetActive(true);
    }
}

void GameMarketMgr::Init()
{
    m_Data = MarketData();
    Platform::GameObject* root = m_MarketRoot.Get();
    // The scene component sits on the root's second child, hence the test for more than one child
    // before reading index 1.
    m_Scene = root != nullptr && root->GetTransform().ChildCount() > 1
                  ? root->GetTransform().GetChild(1).GetGameObject().GetComponent<GameMarketScene>()
                  : nullptr;
    // m_LogicUpdating is set only at the end of Init, so a start that returns here leaves Tick
    // idle.
    if (m_Data == nullptr || m_Scene == nullptr || Game::DataMgrCore::Instance()->Data() == nullptr)
    {
        Platform::Log::Error("GameMarketMgr.Init: no player record or no market scene");
        return;
    }
    // Taps on the scene (workbenches, worker boxes) reach their listeners through the market camera.
    if (Platform::Camera* camera = m_Scene->Camera.Get())
    {
        camera->GetGameObject().GetOrAddComponent<Platform::Physics2DRaycaster>().SetCamera(camera);
    }
    // The desk comes first: ReadPoints takes its markers, and restored customers claim their
    // counter positions from it.
    m_MarketDesk = std::make_unique<MarketDesk>(m_Scene->MarketDeskView.Get());
    m_Workbenches.clear();
    for (int type = 0; type < WorkbenchCount; ++type)
    {
        auto workbench = std::make_unique<MarketWorkbench>();
        workbench->Init(type, m_Data->GetWorkbenchLevel(type), m_Data->GetWorkbenchSiteState(type),
                        ChildView<MarketWorkbenchView>(m_Scene->WorkbenchParent.Get(), type));
        m_Workbenches.push_back(std::move(workbench));
    }
    // Reads the markers of the desk and workbenches built above, and runs before the restoring so
    // that positions are known when the models are initialised.
    ReadPoints();
    Game::AccountData* record = Game::DataMgrCore::Instance()->Data();
    if (!record->GameMarketData)
    {
        m_Data->SetGameMarketInitialData();
    }
    Game::GameMarketData& saved = *record->GameMarketData;

    // SpawnConsumer increments before use, so the first new customer gets 2, and 0 stays free to
    // mean "no customer" in a worker's ConsumerId.
    m_ConsumerId = 1;
    m_ConsumerSpawnTimer = Platform::Timer::Repeating(0.0f, 1.0f);
    m_OwnConsumers.clear();
    m_OwnWorkers.clear();
    m_OwnConsumers.reserve(ConsumerViewCount);
    // Customers go before workers, because RestoreWorkers checks that the customer each worker
    // serves is still there.
    RestoreConsumers(saved.ConsumerData);
    RestoreWorkers(saved.WorkerData);
    // The entries are boxed, so handing the lists over leaves the customers and workers at their
    // addresses and the references held by their models stay valid. The pointers below are taken
    // only after this, from the record's lists.
    m_Data->SyncGameMarketData(m_OwnConsumers, m_OwnWorkers);
    m_Consumers = &record->GameMarketData->ConsumerData;
    m_Workers = &record->GameMarketData->WorkerData;
    m_Consumers->reserve(ConsumerViewCount);
    m_Workers->reserve(std::max(GetWorkerMaxNum(), 1));
    // The market runs with at least one worker if the layout has a view for it. This has to follow
    // the assignment of m_Workers, since HireWorker returns at once while it is null.
    if (m_Workers->empty())
    {
        HireWorker();
    }

    m_LogicFrameIdx = 0;
    m_NextLogicTickTime = 0;
    m_LogicTickPassTime = 0;
    m_LogicFrameDuration = 1.0f / static_cast<float>(m_LogicFrameRate);
    // Set last, because Tick uses the lists, the desk and the timing values prepared above.
    m_LogicUpdating = true;
}

// Works in two passes: the first filters the saved customers into m_OwnConsumers, the second gives
// them models and views. Dropped customers are logged and go with the saved list when it is
// cleared.
void GameMarketMgr::RestoreConsumers(MarketConsumerList& saved)
{
    for (auto& box : saved)
    {
        MarketConsumer& consumer = *box;
        const int desk = consumer.Task.DeskId;
        if (desk < 0 || desk >= MarketDesk::PositionCount)
        {
            Platform::Log::Warning("GameMarketMgr: saved customer " + std::to_string(consumer.Id) +
                                   " stands at counter position " + std::to_string(desk) + "; dropped");
            continue;
        }
        // A customer whose order is Over gave the position back when paying and is only leaving,
        // so it claims none. The others must get theirs again, and of two saved at one position
        // the later is dropped.
        if (consumer.Task.State != TaskState::Over && !m_MarketDesk->Take(desk))
        {
            Platform::Log::Warning("GameMarketMgr: saved customer " + std::to_string(consumer.Id) +
                                   " waits at counter position " + std::to_string(desk) +
                                   ", already held; dropped");
            continue;
        }
        if (static_cast<int>(m_OwnConsumers.size()) >= ConsumerViewCount)
        {
            Platform::Log::Warning("GameMarketMgr: more saved customers than customer views; dropped " +
                                   std::to_string(consumer.Id));
            // The position was claimed just above, so a customer dropped here has to return it or
            // it would stay blocked.
            if (consumer.Task.State != TaskState::Over)
            {
                m_MarketDesk->Give(desk);
            }
            continue;
        }
        // Keeps new ids above the restored ones: with customers 4 and 9 restored, the next spawned
        // one is 10.
        m_ConsumerId = std::max(m_ConsumerId, consumer.Id);
        m_OwnConsumers.push_back(std::move(box));
    }
    saved.clear();
    for (auto& box : m_OwnConsumers)
    {
        MarketConsumer& consumer = *box;
        consumer.Live = std::make_shared<MarketConsumerModel>(consumer, *this);
        // Chosen one customer at a time, because the search skips the views that earlier customers
        // in this loop already received.
        const int view = TakeConsumerView(consumer.Id);
        consumer.Live->Init(ChildView<MarketConsumerView>(m_Scene->ConsumerParent.Get(), view));
    }
}

void GameMarketMgr::RestoreWorkers(MarketWorkerList& saved)
{
    const Platform::Transform* parent = m_Scene->WorkerParent.Get();
    const int views = parent ? static_cast<int>(parent->ChildCount()) : 0;
    for (std::size_t i = 0; i < saved.size(); ++i)
    {
        if (static_cast<int>(i) >= views)
        {
            Platform::Log::Warning("GameMarketMgr: saved worker " + std::to_string(i) + " has no worker view; dropped");
            // Views go by index, so no later worker can have one either; the clear below drops
            // them all.
            break;
        }
        m_OwnWorkers.push_back(std::move(saved[i]));
    }
    saved.clear();
    for (std::size_t i = 0; i < m_OwnWorkers.size(); ++i)
    {
        MarketWorker& worker = *m_OwnWorkers[i];
        // The id is the place in the list, whatever was saved, and picks the view as well.
        worker.Id = static_cast<int>(i);
        const bool serving = worker.State == MarketWorkerState::Taking || worker.State == MarketWorkerState::Doing ||
                             worker.State == MarketWorkerState::Offering;
        // These three states need a living customer. One dropped in RestoreConsumers would leave
        // the worker serving nobody, so it is sent back to idle before any worker model is built.
        if (serving && (worker.ConsumerId == 0 || GetConsumer(worker.ConsumerId) == nullptr))
        {
            Platform::Log::Warning("GameMarketMgr: saved worker " + std::to_string(i) + " serves customer " +
                                   std::to_string(worker.ConsumerId) + ", who is gone; back to idle");
            worker.State = MarketWorkerState::Idle;
            worker.ConsumerId = 0;
        }
    }
    for (std::size_t i = 0; i < m_OwnWorkers.size(); ++i)
    {
        MarketWorker& worker = *m_OwnWorkers[i];
        worker.Live = std::make_shared<MarketWorkerModel>(worker, *this);
        worker.Live->Init(ChildView<MarketWorkerView>(parent, static_cast<int>(i)));
    }
}

void GameMarketMgr::Exit()
{
    // Stopped first, so that Tick does nothing while the scene is taken apart.
    m_LogicUpdating = false;
    if (Platform::GameObject* root = m_MarketRoot.Get())
    {
        root->SetActive(false);
    }
    if (Game::AssetMgr* assets = Game::AssetMgr::Instance())
    {
        assets->ReleaserGameMarketAssets();
    }
    Game::BattleCameraSwitchEvent::SendEventMessage(true);
    Game::UIWindowHost::Current().SwitchUICullingMask(true);
    // The two lists are set only by an Init that got through, so leaving during loading saves
    // nothing and keeps the record as it was.
    if (m_Data != nullptr && m_Consumers != nullptr && m_Workers != nullptr)
    {
        m_Data->SaveGameMarketData(*m_Consumers, *m_Workers);
    }
    m_Workbenches.clear();
    // The record now holds copies; the live lists were the record's and are gone with them, their
    // views released by the models.
    m_Consumers = nullptr;
    // With both pointers null, the accessors below fall back to the m_Own lists.
    m_Workers = nullptr;
    m_Left.clear();
    m_MarketDesk.reset();
}

// ---- the loop ----

void GameMarketMgr::Tick(float dt)
{
    if (!m_Running || !m_LogicUpdating)
    {
        return;
    }
    m_LogicTickPassTime += static_cast<double>(LogicTimeScale * dt);
    // The comparison includes equality, so the first tick after Init runs a step at time 0. The
    // flag is tested again before each step, so clearing it ends the catch-up.
    while (m_NextLogicTickTime <= m_LogicTickPassTime && m_LogicUpdating)
    {
        // Without StrictTickFrame a long frame is taken as longer steps instead of more of them.
        // At 30 logic frames a second and a time scale of 1, steady frames of 0.1 seconds run one
        // step of 0.1 each, not three of 1/30.
        const float h = StrictTickFrame || dt < m_LogicFrameDuration ? m_LogicFrameDuration : dt;
        // Rates are read once per step, so that all walkers of a step use the same values and the
        // ability sums are not worked out for each of them. Making times are only marked unknown
        // here and filled on demand by StepDoingTime.
        m_StepConsumerSpeed = GetConsumerSpeed();
        m_StepWorkerSpeed = GetWorkerSpeed();
        m_StepTakeTime = static_cast<float>(GetTakeTaskTime()) / 10000.0f;
        m_StepDoingKnown.fill(false);
        ConsumersStep(h);
        WorkersStep(h);
        m_NextLogicTickTime += static_cast<double>(h);
        m_LogicTotalPassedTime += static_cast<double>(h);
        ++m_LogicFrameIdx;
    }
}

void GameMarketMgr::ConsumersStep(float h)
{
    // The timer stands first in the condition because it has to advance in every step, even when
    // the market is full. The last test matters to SpawnConsumer, which picks from the free
    // positions without checking for an empty list.
    if (m_ConsumerSpawnTimer.Update(h) && static_cast<int>(m_Consumers->size()) < GetConsumerNum() &&
        !m_MarketDesk->EmptyConsumerPos.empty())
    {
        SpawnConsumer();
    }
    // Runs backwards because a customer may remove itself during its step: the entries that then
    // move down have been stepped already. The index test covers a step that removes more than
    // one.
    for (std::size_t i = m_Consumers->size(); i-- > 0;)
    {
        if (i < m_Consumers->size())
        {
            MarketConsumer& consumer = *(*m_Consumers)[i];
            if (consumer.Live)
            {
                consumer.Live->Step(h);
            }
        }
    }
    DropLeftConsumers();
}

void GameMarketMgr::WorkersStep(float h)
{
    for (std::size_t i = m_Workers->size(); i-- > 0;)
    {
        MarketWorker& worker = *(*m_Workers)[i];
        if (worker.Live)
        {
            worker.Live->Step(h);
        }
    }
    // Releases the customers disposed of while the workers were stepped.
    DropLeftConsumers();
}

void GameMarketMgr::DropLeftConsumers()
{
    // Destroys the customers that DisposeConsumer set aside, together with this list's hold on
    // their models. That is why it is called after a stepping loop and not inside one.
    m_Left.clear();
}

// Starts at the id modulo the view count and goes on to the first view no other customer holds.
// With 8 views, id 19 starts at 3 and tries 4 next if that is held; the double modulo turns an id
// of -3 into 5. Nothing is reserved here: a view counts as held once a customer's model has been
// initialised with it. If all are held, the starting view is shared.
int GameMarketMgr::TakeConsumerView(int id) const
{
    const int first = ((id % ConsumerViewCount) + ConsumerViewCount) % ConsumerViewCount;
    for (int k = 0; k < ConsumerViewCount; ++k)
    {
        const int view = (first + k) % ConsumerViewCount;
        bool held = false;
        const MarketConsumerList& live = m_Consumers ? *m_Consumers : m_OwnConsumers;
        for (const auto& box : live)
        {
            const MarketConsumer& other = *box;
            if (other.Id != id && other.Live && other.Live->View() != nullptr &&
                other.Live->View() == ChildView<MarketConsumerView>(m_Scene->ConsumerParent.Get(), view))
            {
                held = true;
                break;
            }
        }
        if (!held)
        {
            return view;
        }
    }
    return first;
}

void GameMarketMgr::SpawnConsumer()
{
    const int id = ++m_ConsumerId;
    MarketConsumer consumer;
    consumer.Id = id;
    consumer.StyleId = GetNewConsumerStyle();
    auto& free = m_MarketDesk->EmptyConsumerPos;
    const int pick = Platform::Random::Global().Range(0, static_cast<int>(free.size()));
    consumer.Task.DeskId = free[static_cast<std::size_t>(pick)];
    // Removing the position from the free list is the claim; SetConsumerTaskComplete gives it
    // back.
    free.erase(free.begin() + pick);
    const Game::AccountData* record = Game::DataMgrCore::Instance()->Data();
    const int unlocked = record->GameMarketData ? static_cast<int>(record->GameMarketData->WorkbenchDatas.size()) : 0;
    // The type is drawn from 0 up to the number of stored workbenches, so this relies on their
    // being unlocked in type order: with two of them the order is for type 0 or 1.
    consumer.Task.Type = Platform::Random::Global().Range(0, unlocked);
    // The price is fixed when the customer appears, so a workbench upgraded before delivery does
    // not change it. Level 0 is priced as level 1.
    consumer.Task.Price = m_Data->GetWorkbenchSalePrice(consumer.Task.Type,
                                                        std::max(m_Data->GetWorkbenchLevel(consumer.Task.Type), 1));
    consumer.Task.State = TaskState::Waiting;
    consumer.Task.Timer = -1.0f;
    consumer.Task.WorkbenchIndex = -1;
    consumer.Pos = GetConsumerSpawnPos(consumer.Task.DeskId);
    consumer.Dir = -1;
    consumer.State = MarketConsumerState::Comming;
    m_Consumers->emplace_back(std::move(consumer));
    // The model must refer to the boxed customer in the list; the local one has been moved from
    // and ends with this method.
    MarketConsumer& live = *m_Consumers->back();
    live.Live = std::make_shared<MarketConsumerModel>(live, *this);
    live.Live->Init(ChildView<MarketConsumerView>(m_Scene->ConsumerParent.Get(), TakeConsumerView(id)));
}

void GameMarketMgr::HireWorker()
{
    if (m_Workers == nullptr || m_Scene == nullptr)
    {
        return;
    }
    // The next index serves as id, view, style and spawn place at once, which holds as long as
    // workers are only appended.
    const int index = static_cast<int>(m_Workers->size());
    const Platform::Transform* parent = m_Scene->WorkerParent.Get();
    if (parent == nullptr || index >= static_cast<int>(parent->ChildCount()))
    {
        Platform::Log::Warning("GameMarketMgr: no worker view for worker " + std::to_string(index));
        return;
    }
    MarketWorker worker;
    worker.Id = index;
    worker.StyleId = GetWorkerStyle(index);
    worker.Dir = 1;
    worker.Pos = GetWorkerSpawnPos(index);
    worker.State = MarketWorkerState::Box;
    worker.ConsumerId = 0;
    m_Workers->emplace_back(std::move(worker));
    MarketWorker& live = *m_Workers->back();
    live.Live = std::make_shared<MarketWorkerModel>(live, *this);
    live.Live->Init(ChildView<MarketWorkerView>(parent, index));
}

// ---- rates and times ----

int GameMarketMgr::GetConsumerNum() const
{
    // One customer is allowed without any ability. The -1 is a filler, since this ability type is
    // not filtered by the parameter.
    return (m_Data ? m_Data->GetMarketAbilityValue(MarketAbility::ConsumerNum, -1) : 0) + 1;
}

int GameMarketMgr::GetWorkerMaxNum() const
{
    return m_Data ? m_Data->GetMarketWorkerTotalNum() : 1;
}

int GameMarketMgr::GetConsumerSpeed() const
{
    const Cfg::Market::CfgMarketBase* base = BaseRow();
    return base ? base->ConsumerBaseSpeed : 0;
}

int GameMarketMgr::GetWorkerSpeed() const
{
    const Cfg::Market::CfgMarketBase* base = BaseRow();
    const long long speed = base ? base->WorkerBaseSpeed : 0;
    const long long bonus = m_Data ? m_Data->GetMarketAbilityValue(MarketAbility::WorkerMoveSpeed, -1) : 0;
    // Multiplied in 64 bits before dividing: a base of 20000 with a bonus of 2500 gives 20000 x
    // 12500 / 10000 = 25000.
    return static_cast<int>(speed * (RatioBase + bonus) / RatioBase);
}

int GameMarketMgr::GetTakeTaskTime() const
{
    const Cfg::Market::CfgMarketBase* base = BaseRow();
    return base ? base->TakeTaskTime : 0;
}

float GameMarketMgr::GetDoingTaskTime(int type) const
{
    const int level = m_Data ? m_Data->GetWorkbenchLevel(type) : 0;
    const Cfg::Market::CfgMarketWorkbench* row = Game::DataMgrGameMarket::WorkbenchRow(type);
    const std::int32_t* create = row ? Game::DataMgrGameMarket::LevelEntry(row->CreateTime, level) : nullptr;
    // Level 0 has to be refused here, because LevelEntry would answer the first level's time for
    // it.
    if (level <= 0 || create == nullptr)
    {
        Platform::Log::Warning("GameMarketMgr.GetDoingTaskTime: workbench " + std::to_string(type) +
                               " is not built; no making time");
        return 0.0f;
    }
    const int cut = m_Data->GetMarketAbilityValue(MarketAbility::CreateCutTime, type);
    // Times are in ten-thousandths of a second: 50000 with a cut of 15000 gives 3.5 seconds. A cut
    // larger than the time ends at 0 instead of going negative.
    const float seconds = static_cast<float>(*create - cut) / 10000.0f;
    return seconds > 0 ? seconds : 0.0f;
}

// Works the time out at most once per type and step; Tick clears the marks. Types outside the
// range have no slot and go straight to the full calculation.
float GameMarketMgr::StepDoingTime(int type) const
{
    if (type < 0 || type >= WorkbenchCount)
    {
        return GetDoingTaskTime(type);
    }
    const auto at = static_cast<std::size_t>(type);
    if (!m_StepDoingKnown[at])
    {
        m_StepDoingTime[at] = GetDoingTaskTime(type);
        m_StepDoingKnown[at] = true;
    }
    return m_StepDoingTime[at];
}

int GameMarketMgr::GetNewConsumerStyle() const
{
    const Cfg::Market::CfgMarketBase* base = BaseRow();
    if (base == nullptr || base->ConsumerStyles.empty())
    {
        return 0;
    }
    const int pick = Platform::Random::Global().Range(0, static_cast<int>(base->ConsumerStyles.size()));
    return base->ConsumerStyles[static_cast<std::size_t>(pick)];
}

int GameMarketMgr::GetWorkerStyle(int index) const
{
    const Cfg::Market::CfgMarketBase* base = BaseRow();
    if (base == nullptr || index < 0 || static_cast<std::size_t>(index) >= base->WorkerLeaderIds.size())
    {
        // A worker beyond the configured leaders gets style 0, as does one whose leader row is
        // missing.
        return 0;
    }
    Cfg::Battle::TbLeader* leaders = Cfg::Battle::TbLeader::Instance();
    const Cfg::Battle::CfgLeader* leader =
        leaders ? leaders->GetOrDefault(base->WorkerLeaderIds[static_cast<std::size_t>(index)]) : nullptr;
    return leader ? leader->UnitStyleId : 0;
}

// ---- customers ----

MarketConsumer* GameMarketMgr::GetConsumer(int id) const
{
    // The fallback is needed by RestoreWorkers, which looks customers up before the lists are
    // handed to the record.
    const MarketConsumerList& live = m_Consumers ? *m_Consumers : m_OwnConsumers;
    for (const auto& box : live)
    {
        if (box->Id == id)
        {
            return box.get();
        }
    }
    return nullptr;
}

MarketConsumer* GameMarketMgr::GetWaitingConsumer() const
{
    if (m_Consumers == nullptr)
    {
        return nullptr;
    }
    for (const auto& box : *m_Consumers)
    {
        // The customer must have arrived and the order must still be open. New customers are
        // appended, so the earliest in the list is served first. Nothing is claimed here: until
        // the order's state changes, another call answers the same customer.
        if (box->State == MarketConsumerState::WaitingTake && box->Task.State == TaskState::Waiting)
        {
            return box.get();
        }
    }
    return nullptr;
}

void GameMarketMgr::DisposeConsumer(MarketConsumer& consumer)
{
    if (m_Consumers == nullptr)
    {
        return;
    }
    for (auto it = m_Consumers->begin(); it != m_Consumers->end(); ++it)
    {
        if (it->get() == &consumer)
        {
            if (consumer.Live)
            {
                consumer.Live->Dispose();
            }
            // Kept until the step is over: its state machine is running.
            m_Left.push_back(std::move(*it));
            // The moved entry is empty now and has to go at once, since the loops over this list
            // use each box without a null test. The return is needed too, because erasing
            // invalidates the iterator.
            m_Consumers->erase(it);
            return;
        }
    }
}

void GameMarketMgr::SetConsumerTaskComplete(int consumerId)
{
    MarketConsumer* consumer = GetConsumer(consumerId);
    if (consumer == nullptr || m_Data == nullptr)
    {
        return;
    }
    // A sale is paid once: a second delivery of the same order would pay again and free its counter
    // position twice.
    if (consumer->Task.State == TaskState::Over)
    {
        Platform::Log::Warning("GameMarketMgr: the order of customer " + std::to_string(consumerId) + " is paid already");
        return;
    }
    // Set before anything is paid, so that a nested call for the same customer stops at the check
    // above.
    consumer->Task.State = TaskState::Over;
    const Game::AccountData* record = Game::DataMgrCore::Instance()->Data();
    // Double time counts at the moment of payment, not when the order was placed.
    const bool doubled = record->GameMarketData && record->GameMarketData->DoubleRewardsTime > 0;
    const BigInteger reward = doubled ? consumer->Task.Price * 2 : consumer->Task.Price;
    Game::DataMgrCore& core = *Game::DataMgrCore::Instance();
    core.HandlePropsDelta(Cfg::PropsType::MarketCoin, reward, 0, false, Game::PropsDeltaType::None);
    // The displayed counter is kept apart from the stored coins, so it gets the same amount,
    // already doubled.
    core.SetMarketUIResNum(true, reward);
    // The position is free from the sale on, so a new customer can take it while this one is still
    // leaving.
    m_MarketDesk->Give(consumer->Task.DeskId);
    if (m_MarketDesk->View != nullptr)
    {
        // The view gets the single price and the doubling as a separate flag, not the amount paid.
        m_MarketDesk->View->ShowRewardsTips(consumer->Task.DeskId, consumer->Task.Price, doubled);
    }
    ++m_SalesPaid;
    Game::MarketConsumerTaskCompleteEvent::SendEventMessage(consumer->Task.Type);
}

// Copies the marker positions once per Init, so later lookups need no walk through the scene;
// markers moved afterwards are not noticed.
void GameMarketMgr::ReadPoints()
{
    const MarketDeskView* view = m_MarketDesk ? m_MarketDesk->View : nullptr;
    // The order has to match the PointGroup values, as Point uses them to index m_Points.
    const Platform::Transform* groups[PointGroups] = {
        view ? view->ConsumeSpawnPosParent.Get() : nullptr, view ? view->ConsumerPosParent.Get() : nullptr,
        view ? view->WorkPosParent.Get() : nullptr, view ? view->WorkeSpawnPosParent.Get() : nullptr};
    for (int g = 0; g < PointGroups; ++g)
    {
        auto& points = m_Points[static_cast<std::size_t>(g)];
        points.clear();
        const Platform::Transform* group = groups[g];
        const int count = group ? static_cast<int>(group->ChildCount()) : 0;
        for (int i = 0; i < count; ++i)
        {
            points.push_back(ChildPoint(group, i));
        }
    }
    for (int type = 0; type < WorkbenchCount; ++type)
    {
        auto& points = m_SitePoints[static_cast<std::size_t>(type)];
        points.clear();
        const MarketWorkbench* workbench = Workbench(type);
        const MarketWorkbenchView* bench = workbench ? workbench->View : nullptr;
        for (int i = 0; bench != nullptr && i < bench->WorkerPosCount(); ++i)
        {
            points.push_back(bench->GetWorkerPos(i));
        }
    }
}

Vector2 GameMarketMgr::Point(PointGroup group, int index) const
{
    const auto& points = m_Points[static_cast<std::size_t>(group)];
    // An index without a marker gives the origin, so a layout with too few markers puts walkers
    // there.
    return index >= 0 && static_cast<std::size_t>(index) < points.size() ? points[static_cast<std::size_t>(index)]
                                                                         : Vector2::Zero();
}

Vector2 GameMarketMgr::GetConsumerSpawnPos(int desk) const
{
    return Point(ConsumerSpawn, desk);
}

Vector2 GameMarketMgr::GetConsumerDeskPos(int desk) const
{
    return Point(ConsumerDesk, desk);
}

Vector2 GameMarketMgr::GetWorkerPos(int desk) const
{
    return Point(WorkerDesk, desk);
}

Vector2 GameMarketMgr::GetWorkerSpawnPos(int index) const
{
    return Point(WorkerSpawn, index);
}

// ---- workbench sites ----

int GameMarketMgr::GetWorkbenchEmptyPosIndex(int type, int workerId) const
{
    MarketWorkbench* workbench = Workbench(type);
    if (workbench == nullptr || m_Data == nullptr)
    {
        return -1;
    }
    const int unlocked = m_Data->GetWorkbenchUnlockedSiteCount(type);
    const int held = workbench->SiteOf(workerId);
    // A worker that already holds a site keeps it, so asking again does not move it.
    if (held != -1)
    {
        return held;
    }
    const int used = static_cast<int>(workbench->DoingWorkerIds.size());
    // New sites are opened in order before freed ones are reused. With 3 unlocked and worker ids 7
    // and -1 listed, the answer is 2; once the list is 7, -1, 9, it is 1. A locked workbench
    // counts -1 unlocked sites, so with an empty list the answer is -1. The site is only named
    // here; SetWorkbenchPosWorkerId records the worker.
    if (used < unlocked)
    {
        return used;
    }
    for (int i = 0; i < used; ++i)
    {
        if (workbench->DoingWorkerIds[static_cast<std::size_t>(i)] == -1)
        {
            return i;
        }
    }
    return -1;
}

void GameMarketMgr::SetWorkbenchPosWorkerId(int type, int index, int workerId)
{
    if (MarketWorkbench* workbench = Workbench(type))
    {
        workbench->SetSiteWorker(index, workerId);
    }
}

Vector2 GameMarketMgr::GetWorkerBenchWorkerPos(int type, int index) const
{
    if (type < 0 || type >= WorkbenchCount)
    {
        return Vector2::Zero();
    }
    const auto& points = m_SitePoints[static_cast<std::size_t>(type)];
    if (index >= 0 && static_cast<std::size_t>(index) < points.size())
    {
        return points[static_cast<std::size_t>(index)];
    }
    // A site the layout has no marker for: the workbench's own place.
    const MarketWorkbench* workbench = Workbench(type);
    return workbench && workbench->View ? workbench->View->GetWorkerPos(index) : Vector2::Zero();
}

void GameMarketMgr::SwitchWorkbenchEnable(int type, int index, bool enable)
{
    MarketWorkbench* workbench = Workbench(type);
    if (workbench && workbench->View)
    {
        workbench->View->SwitchWorking(index, enable);
    }
}

Platform::Camera* GameMarketMgr::MarketcCamera() const
{
    return m_Scene ? m_Scene->Camera.Get() : nullptr;
}

const MarketConsumerList& GameMarketMgr::Consumers() const
{
    // Readable at any time: without a running scene this is the list kept by this class, not the
    // record's.
    return m_Consumers ? *m_Consumers : m_OwnConsumers;
}

const MarketWorkerList& GameMarketMgr::Workers() const
{
    return m_Workers ? *m_Workers : m_OwnWorkers;
}

MarketWorkbench* GameMarketMgr::Workbench(int type) const
{
    // Bounded by the list itself and not by WorkbenchCount, because the list is empty before Init
    // and after Exit; callers then get null.
    return type >= 0 && static_cast<std::size_t>(type) < m_Workbenches.size()
               ? m_Workbenches[static_cast<std::size_t>(type)].get()
               : nullptr;
}

}  // namespace Ostrand::GameMarket
