#pragma once

#include "battle/UnitAnim.h"
#include "core/record/MarketRecords.h"
#include "platform/BigInteger.h"
#include "platform/Object.h"
#include "platform/StateMachine.h"
#include "platform/Vector.h"

namespace Ostrand::GameMarket
{

class GameMarketMgr;
class MarketConsumerView;
class MarketWorkerView;

// The live side of a customer: its state machine and view over the record's entry, which stays the
// saved state while the scene runs (states write into it directly).
class MarketConsumerModel
{
public:
    MarketConsumerModel(MarketConsumer& data, GameMarketMgr& market);
    MarketConsumerModel(const MarketConsumerModel&) = delete;
    MarketConsumerModel& operator=(const MarketConsumerModel&) = delete;
    ~MarketConsumerModel();

    MarketConsumer& Data() const { return m_Data; }
    GameMarketMgr& Market() const { return m_Market; }
    MarketConsumerView* View() const { return m_View.Get(); }

    // Binds the view and starts the state named by the saved State (nothing for an unknown one).
    void Init(MarketConsumerView* view);
    // One step of length h.
    void Step(float h);
    void SetDir(int dir);
    void SetPos(Platform::Vector2 pos);
    void SwitchAnim(Game::UnitAnim::AnimType animType);
    void SwitchWaitingTips(bool enable);
    void SetTaskState(TaskState state) { m_Data.Task.State = state; }
    void SetTaskTimer(float timer) { m_Data.Task.Timer = timer; }
    void SetTaskWorkbenchIndex(int index) { m_Data.Task.WorkbenchIndex = index; }
    // Releases the view; a second call does nothing.
    void Dispose();

    Platform::StateMachine& Fsm() { return m_Fsm; }
    // Entry work shared by every state: its number, its animation, the view put back in place.
    void Enter(MarketConsumerState state, Game::UnitAnim::AnimType anim);
    // Walks towards the target with the customer's speed; true once arrived (L < d: placed on it).
    bool WalkTo(Platform::Vector2 target);

private:
    MarketConsumer& m_Data;
    GameMarketMgr& m_Market;
    // Null once the scene is gone (the record may outlive it at shutdown).
    Platform::ObjectRef<MarketConsumerView> m_View;
    Platform::StateMachine m_Fsm;
};

// The live side of a worker, as for the customer.
class MarketWorkerModel
{
public:
    MarketWorkerModel(MarketWorker& data, GameMarketMgr& market);
    MarketWorkerModel(const MarketWorkerModel&) = delete;
    MarketWorkerModel& operator=(const MarketWorkerModel&) = delete;
    ~MarketWorkerModel();

    MarketWorker& Data() const { return m_Data; }
    GameMarketMgr& Market() const { return m_Market; }
    MarketWorkerView* View() const { return m_View.Get(); }

    void Init(MarketWorkerView* view);
    void Step(float h);
    void SetDir(int dir);
    void SetPos(Platform::Vector2 pos);
    void SwitchAnim(Game::UnitAnim::AnimType animType);
    void SwitchProgressBar(bool enable);
    void UpdateProgress(float ratio);
    void SwitchCompletedItemShow(bool enable, int type, const Platform::BigInteger& price);
    void SetConsumerId(int id) { m_Data.ConsumerId = id; }
    // The player tapped the box: the figure comes out and the worker goes to work.
    void OnBoxClicked();
    void Dispose();

    Platform::StateMachine& Fsm() { return m_Fsm; }
    void Enter(MarketWorkerState state, Game::UnitAnim::AnimType anim);
    // Walks towards the target with the worker's speed; true once arrived (L <= d, not moved then).
    bool WalkTo(Platform::Vector2 target);
    // The customer served, or nullptr.
    MarketConsumer* Customer() const;
    // The customer served is gone (only a broken record or an outside sale does that): the worker
    // drops the order.
    void LoseCustomer();

private:
    MarketWorker& m_Data;
    GameMarketMgr& m_Market;
    Platform::ObjectRef<MarketWorkerView> m_View;
    Platform::StateMachine m_Fsm;
};

// Customer states.
class FsmConsumerComming;
class FsmConsumerWaitingTake;
class FsmConsumerWaitingOffer;
class FsmConsumerGoing;
// Worker states.
class FsmWorkerBox;
class FsmWokerIdle;
class FsmWokerTaking;
class FsmWokerDoing;
class FsmWokerOffering;

}  // namespace Ostrand::GameMarket
