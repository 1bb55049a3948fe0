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

// What the customer and the worker share: the record's entry, which stays the saved state while the
// scene runs (states write into it directly), the view over it and the state machine. Model is the
// walker's own class, the owner its states ask for.
template <class Model, class Record, class ViewType, class State>
class MarketWalkerModel
{
public:
    MarketWalkerModel(const MarketWalkerModel&) = delete;
    MarketWalkerModel& operator=(const MarketWalkerModel&) = delete;

    Record& Data() const { return m_Data; }
    GameMarketMgr& Market() const { return m_Market; }
    ViewType* View() const { return m_View.Get(); }

    // One step of length h.
    void Step(float h);
    void SetDir(int dir);
    void SetPos(Platform::Vector2 pos);
    void SwitchAnim(Game::UnitAnim::AnimType animType);
    // Releases the view; a second call does nothing.
    void Dispose();

    Platform::StateMachine& Fsm() { return m_Fsm; }
    // Entry work shared by every state: its number, its animation, the view put back in place.
    void Enter(State state, Game::UnitAnim::AnimType anim);

protected:
    MarketWalkerModel(Record& data, GameMarketMgr& market);
    ~MarketWalkerModel();

    // Binds the view to this walker.
    void BindView(ViewType* view);
    // Walks towards the target at the speed given; true once arrived. `placeOnArrival`: arrived when
    // L < d and placed on the target; otherwise arrived when L <= d and not moved then.
    bool WalkAt(Platform::Vector2 target, int speed, bool placeOnArrival);

    Record& m_Data;
    GameMarketMgr& m_Market;
    // Null once the scene is gone (the record may outlive it at shutdown).
    Platform::ObjectRef<ViewType> m_View;
    Platform::StateMachine m_Fsm;
};

// The live side of a customer.
class MarketConsumerModel
    : public MarketWalkerModel<MarketConsumerModel, MarketConsumer, MarketConsumerView, MarketConsumerState>
{
public:
    MarketConsumerModel(MarketConsumer& data, GameMarketMgr& market);

    // Binds the view and starts the state named by the saved State (nothing for an unknown one).
    void Init(MarketConsumerView* view);
    void SwitchWaitingTips(bool enable);
    void SetTaskState(TaskState state) { m_Data.Task.State = state; }
    void SetTaskTimer(float timer) { m_Data.Task.Timer = timer; }
    void SetTaskWorkbenchIndex(int index) { m_Data.Task.WorkbenchIndex = index; }

    // Walks towards the target with the customer's speed; true once arrived (L < d: placed on it).
    bool WalkTo(Platform::Vector2 target);
};

// The live side of a worker, as for the customer.
class MarketWorkerModel
    : public MarketWalkerModel<MarketWorkerModel, MarketWorker, MarketWorkerView, MarketWorkerState>
{
public:
    MarketWorkerModel(MarketWorker& data, GameMarketMgr& market);

    void Init(MarketWorkerView* view);
    void SwitchProgressBar(bool enable);
    void UpdateProgress(float ratio);
    void SwitchCompletedItemShow(bool enable, int type, const Platform::BigInteger& price);
    void SetConsumerId(int id) { m_Data.ConsumerId = id; }
    // The player tapped the box: the figure comes out and the worker goes to work.
    void OnBoxClicked();

    // Walks towards the target with the worker's speed; true once arrived (L <= d, not moved then).
    bool WalkTo(Platform::Vector2 target);
    // The customer served, or nullptr.
    MarketConsumer* Customer() const;
    // The customer served is gone (only a broken record or an outside sale does that): the worker
    // drops the order.
    void LoseCustomer();
};

extern template class MarketWalkerModel<MarketConsumerModel, MarketConsumer, MarketConsumerView,
                                        MarketConsumerState>;
extern template class MarketWalkerModel<MarketWorkerModel, MarketWorker, MarketWorkerView, MarketWorkerState>;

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
