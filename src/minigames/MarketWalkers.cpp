/*
 * Runs the market's customers and workers as state machines over their saved records. Step stores
 * the step length and updates the machine; the current state walks the model, advances the order
 * and changes state. The two machines meet in the order: a worker moves Task.State to Taking and
 * then Doing, while a customer waits for Doing and then Over. State, position, timer and site live
 * in the records, so Init can enter the saved state and carry on. A model without a view still
 * updates its record.
 */
#include "minigames/MarketWalkers.h"

#include <string>

#include "minigames/GameMarketMgr.h"
#include "minigames/MarketConsumerView.h"
#include "minigames/MarketWorkerView.h"
#include "platform/Log.h"
#include "platform/TypeName.h"

namespace Ostrand::GameMarket
{

using Game::UnitAnim;
using Platform::Vector2;

namespace
{

// At or below this length WalkAt leaves the position alone, which keeps Towards from dividing by
// zero or nearly zero.
constexpr float NoMoveDistance = 0.00001f;

// The state's name, made once: state changes happen every few steps.
template <class Node>
const std::string& NodeName()
{
    // AddAndRun registers a node under this string and Change asks for it by the same one, so both
    // must go through NodeName.
    static const std::string name = Platform::TypeName<Node>();
    return name;
}

// One step's travel at v (1/10000 world units per second) for a step of h seconds.
float Travel(int speed, float h)
{
    // A speed of 25000 over 0.02 s gives 2.5 * 0.02 = 0.05 units.
    return static_cast<float>(speed) / 10000.0f * h;
}

Vector2 Towards(Vector2 from, Vector2 to, float length, float distance)
{
    // The length is the distance between the two points and must not be 0: from (0, 0) to (3, 4)
    // with length 5 and distance 1 this gives (0.6, 0.8).
    return from + (to - from) / length * distance;
}

// A walker's state: the saved state number it stands for, and the animation it enters with.
template <class Model, auto SavedState, UnitAnim::AnimType EnterAnim = UnitAnim::AnimType::idle>
class WalkerState : public Platform::IStateNode
{
public:
    // Used twice: AddAndRun compares it with the record to pick the first state, and OnEnter
    // writes it back to the record.
    static constexpr auto Saved = SavedState;

    void OnCreate(Platform::StateMachine& machine) override
    {
        // Both pointers are set here and used unchecked afterwards, so OnCreate has to run before
        // OnEnter or OnUpdate.
        m_Machine = &machine;
        m_Owner = machine.Owner<Model>();
    }
    void OnEnter() override { Owner().Enter(Saved, EnterAnim); }

protected:
    Model& Owner() const { return *m_Owner; }
    template <class Node>
    void Change() const
    {
        // The states call this last and then leave OnUpdate, so no step runs on in a state already
        // left.
        m_Machine->ChangeState(NodeName<Node>());
    }

private:
    Platform::StateMachine* m_Machine = nullptr;
    Model* m_Owner = nullptr;
};

// A take or make step cut by a reload goes on where it was: the saved timer, shown against the whole
// time (`whole` of the customer). -1 when there is none.
template <class Whole>
float ResumeWork(MarketWorkerModel& worker, const MarketConsumer* customer, Whole whole)
{
    // A missing customer reads as -1, the same as work not yet begun.
    const float timer = customer ? customer->Task.Timer : -1.0f;
    if (timer != -1.0f)
    {
        const float time = whole(*customer);
        worker.SwitchAnim(UnitAnim::AnimType::idle);
        worker.SwitchProgressBar(true);
        // A timer of 0.5 against a whole of 2 shows 0.25; a whole of 0 or less shows a full bar
        // instead of being divided by.
        worker.UpdateProgress(time > 0 ? timer / time : 1.0f);
    }
    return timer;
}

// Arrived at the site: the work starts from nothing. The new timer.
float StartWork(MarketWorkerModel& worker, Vector2 site)
{
    worker.SetPos(site);
    worker.SwitchAnim(UnitAnim::AnimType::idle);
    worker.UpdateProgress(0);
    worker.SwitchProgressBar(true);
    // 0 and not -1, so the next step goes on to Work instead of starting again.
    return 0;
}

// One step of work lasting `time`; true while it goes on. The customer keeps the timer for a
// reload, and drops it once done.
bool Work(MarketWorkerModel& worker, MarketConsumer& customer, float& timer, float time)
{
    // With a time of 1 and steps of 0.5 the timer reads 0.5, 1.0, 1.5: the first two go on, since
    // equal counts as unfinished, and the third ends the work.
    timer += worker.Data().deltaTime;
    if (timer <= time)
    {
        worker.UpdateProgress(timer / time);
        customer.Task.Timer = timer;
        return true;
    }
    worker.SwitchProgressBar(false);
    // Without this the next state's ResumeWork would take the finished timer for work cut short.
    customer.Task.Timer = -1.0f;
    return false;
}

// Adds the nodes in order, then runs the one whose Saved matches the saved state (none for an
// unknown one).
template <class... Nodes, class State>
void AddAndRun(Platform::StateMachine& fsm, State saved)
{
    (fsm.AddNode(NodeName<Nodes>(), std::make_unique<Nodes>()), ...);
    // The || fold stops at the first match, and the comma operator supplies the true, so what Run
    // returns plays no part.
    static_cast<void>(((saved == Nodes::Saved && (fsm.Run(NodeName<Nodes>()), true)) || ...));
}

}  // namespace

// ---- customer states ----

class FsmConsumerComming final
    : public WalkerState<MarketConsumerModel, MarketConsumerState::Comming, UnitAnim::AnimType::run>
{
public:
    void OnUpdate() override;
};

// Stands at the counter until a worker has finished taking the order, which FsmWokerTaking signals
// by setting Task.State to Doing.
class FsmConsumerWaitingTake final : public WalkerState<MarketConsumerModel, MarketConsumerState::WaitingTake>
{
public:
    void OnUpdate() override;
};

class FsmConsumerWaitingOffer final
    : public WalkerState<MarketConsumerModel, MarketConsumerState::WaitingOffer>
{
public:
    void OnEnter() override
    {
        // The base call records the state and restores the pose. As the tips are switched on at
        // entry, a customer reloaded in this state shows them again.
        WalkerState::OnEnter();
        Owner().SwitchWaitingTips(true);
    }
    void OnUpdate() override;
};

class FsmConsumerGoing final
    : public WalkerState<MarketConsumerModel, MarketConsumerState::Going, UnitAnim::AnimType::run>
{
public:
    void OnUpdate() override;
};

void FsmConsumerComming::OnUpdate()
{
    MarketConsumerModel& consumer = Owner();
    // The target comes from the market each step, keyed by the order's DeskId, so the walk needs
    // nothing saved beyond the position.
    if (consumer.WalkTo(consumer.Market().GetConsumerDeskPos(consumer.Data().Task.DeskId)))
    {
        Change<FsmConsumerWaitingTake>();
    }
}

void FsmConsumerWaitingTake::OnUpdate()
{
    if (Owner().Data().Task.State == TaskState::Doing)
    {
        Change<FsmConsumerWaitingOffer>();
    }
}

void FsmConsumerWaitingOffer::OnUpdate()
{
    if (Owner().Data().Task.State == TaskState::Over)
    {
        Owner().SwitchWaitingTips(false);
        Change<FsmConsumerGoing>();
    }
}

void FsmConsumerGoing::OnUpdate()
{
    MarketConsumerModel& consumer = Owner();
    if (consumer.WalkTo(consumer.Market().GetConsumerSpawnPos(consumer.Data().Task.DeskId)))
    {
        // Removes the customer from the live list; the market keeps it until the step is over.
        consumer.Market().DisposeConsumer(consumer.Data());
    }
}

// ---- worker states ----

class FsmWorkerBox final : public WalkerState<MarketWorkerModel, MarketWorkerState::Box>
{
public:
    // Replaces the base entry instead of extending it: no animation is requested and the saved
    // facing is overwritten with 1. This state has no OnUpdate of its own;
    // MarketWorkerModel::OnBoxClicked leads out of it.
    void OnEnter() override
    {
        MarketWorkerModel& worker = Owner();
        worker.Data().State = MarketWorkerState::Box;
        worker.SetDir(1);
        worker.SetPos(worker.Data().Pos);
    }
};

class FsmWokerIdle final : public WalkerState<MarketWorkerModel, MarketWorkerState::Idle>
{
public:
    void OnUpdate() override;
};

class FsmWokerTaking final
    : public WalkerState<MarketWorkerModel, MarketWorkerState::Taking, UnitAnim::AnimType::run>
{
public:
    void OnEnter() override;
    void OnUpdate() override;
    // -1 means the work has not begun, 0 or more is the time worked. The node is created once and
    // entered many times, so OnEnter has to set this anew.
    float timer = -1.0f;
};

class FsmWokerDoing final : public WalkerState<MarketWorkerModel, MarketWorkerState::Doing>
{
public:
    void OnEnter() override;
    void OnUpdate() override;
    float timer = -1.0f;
    // The site held at the workbench, -1 for none. Task.WorkbenchIndex holds the same value in the
    // record, for a reload.
    int workbenchPosIndex = -1;

private:
    // The workbench of the order being made, for releasing its site should the order go.
    int m_Type = 0;
};

class FsmWokerOffering final
    : public WalkerState<MarketWorkerModel, MarketWorkerState::Offering, UnitAnim::AnimType::run>
{
public:
    void OnEnter() override;
    void OnUpdate() override;
};

void FsmWokerIdle::OnUpdate()
{
    MarketWorkerModel& worker = Owner();
    MarketConsumer* waiting = worker.Market().GetWaitingConsumer();
    if (waiting == nullptr)
    {
        return;
    }
    // Order and id are set before the change, because FsmWokerTaking::OnEnter looks the customer
    // up through that id.
    waiting->Task.State = TaskState::Taking;
    worker.SetConsumerId(waiting->Id);
    Change<FsmWokerTaking>();
}

void FsmWokerTaking::OnEnter()
{
    MarketWorkerModel& worker = Owner();
    WalkerState::OnEnter();
    // The base entry asked for run; ResumeWork replaces it with idle when a saved timer shows that
    // the work had begun. The take time is divided by 10000 to match the timer, so 15000 becomes
    // 1.5.
    timer = ResumeWork(worker, worker.Customer(),
                       [&worker](const MarketConsumer&)
                       { return static_cast<float>(worker.Market().GetTakeTaskTime()) / 10000.0f; });
}

// Each step tests in turn for a lost customer, the walk, the start and the work. WalkTo keeps
// returning true for a worker standing on the target, so later steps fall through to Work.
void FsmWokerTaking::OnUpdate()
{
    MarketWorkerModel& worker = Owner();
    MarketConsumer* customer = worker.Customer();
    if (customer == nullptr)
    {
        worker.LoseCustomer();
        Change<FsmWokerIdle>();
        return;
    }
    const Vector2 target = worker.Market().GetWorkerPos(customer->Task.DeskId);
    if (!worker.WalkTo(target))
    {
        return;
    }
    if (timer == -1.0f)
    {
        // This step only sets the work up; time counts from the next one.
        timer = StartWork(worker, target);
        return;
    }
    if (Work(worker, *customer, timer, worker.Market().StepTakeTime()))
    {
        return;
    }
    customer->Task.State = TaskState::Doing;
    Change<FsmWokerDoing>();
}

void FsmWokerDoing::OnEnter()
{
    MarketWorkerModel& worker = Owner();
    WalkerState::OnEnter();
    const MarketConsumer* customer = worker.Customer();
    // After a reload the order may already hold a site, which is then claimed again for this
    // worker; -1 leaves the search to OnUpdate.
    workbenchPosIndex = customer ? customer->Task.WorkbenchIndex : -1;
    if (workbenchPosIndex != -1)
    {
        // Fits a worker still on the way. ResumeWork has to come later, as it switches to idle
        // when the work had begun.
        worker.SwitchAnim(UnitAnim::AnimType::run);
        worker.Market().SetWorkbenchPosWorkerId(customer->Task.Type, workbenchPosIndex, worker.Data().Id);
    }
    timer = ResumeWork(worker, customer,
                       [&worker](const MarketConsumer& c)
                       { return worker.Market().GetDoingTaskTime(c.Task.Type); });
}

// A site is held from the search until the work ends or the customer is lost. Both exits give it
// back: workbench off, worker id -1, index -1.
void FsmWokerDoing::OnUpdate()
{
    MarketWorkerModel& worker = Owner();
    MarketConsumer* customer = worker.Customer();
    GameMarketMgr& market = worker.Market();
    const int id = worker.Data().Id;
    if (customer == nullptr)
    {
        if (workbenchPosIndex != -1)
        {
            // Both market calls need the index, so it is cleared after them.
            market.SwitchWorkbenchEnable(m_Type, workbenchPosIndex, false);
            market.SetWorkbenchPosWorkerId(m_Type, workbenchPosIndex, -1);
            workbenchPosIndex = -1;
        }
        worker.LoseCustomer();
        Change<FsmWokerIdle>();
        return;
    }
    const int type = customer->Task.Type;
    m_Type = type;
    if (workbenchPosIndex == -1)
    {
        // With no site to be had the worker stays idle and asks again next step. A site found is
        // noted in three places: in this state, in the order for a reload, and with the market
        // under the worker's id.
        const int site = market.GetWorkbenchEmptyPosIndex(type, id);
        if (site != -1)
        {
            worker.SwitchAnim(UnitAnim::AnimType::run);
            workbenchPosIndex = site;
            customer->Task.WorkbenchIndex = site;
            market.SetWorkbenchPosWorkerId(type, site, id);
        }
        return;
    }
    const Vector2 target = market.GetWorkerBenchWorkerPos(type, workbenchPosIndex);
    if (!worker.WalkTo(target))
    {
        return;
    }
    if (timer == -1.0f)
    {
        timer = StartWork(worker, target);
        return;
    }
    if (Work(worker, *customer, timer, market.StepDoingTime(type)))
    {
        // Set on each step of work and not just at the start, so it also comes on when a reload
        // resumes halfway.
        market.SwitchWorkbenchEnable(type, workbenchPosIndex, true);
        return;
    }
    // Cleared in the order too, or the record would go on naming a site that is given back below.
    customer->Task.WorkbenchIndex = -1;
    market.SwitchWorkbenchEnable(type, workbenchPosIndex, false);
    market.SetWorkbenchPosWorkerId(type, workbenchPosIndex, -1);
    workbenchPosIndex = -1;
    Change<FsmWokerOffering>();
}

void FsmWokerOffering::OnEnter()
{
    MarketWorkerModel& worker = Owner();
    WalkerState::OnEnter();
    if (const MarketConsumer* customer = worker.Customer())
    {
        // Done at entry, so a worker reloaded while carrying an item shows it again.
        worker.SwitchCompletedItemShow(true, customer->Task.Type, customer->Task.Price);
    }
}

void FsmWokerOffering::OnUpdate()
{
    MarketWorkerModel& worker = Owner();
    MarketConsumer* customer = worker.Customer();
    if (customer == nullptr)
    {
        worker.SwitchCompletedItemShow(false, 0, Platform::BigInteger());
        worker.LoseCustomer();
        Change<FsmWokerIdle>();
        return;
    }
    const Vector2 target = worker.Market().GetWorkerPos(customer->Task.DeskId);
    if (!worker.WalkTo(target))
    {
        return;
    }
    worker.SetPos(target);
    worker.SwitchCompletedItemShow(false, customer->Task.Type, customer->Task.Price);
    // The id is handed over before it is cleared to 0, which Customer() reads as no customer.
    worker.Market().SetConsumerTaskComplete(worker.Data().ConsumerId);
    worker.SetConsumerId(0);
    Change<FsmWokerIdle>();
}

// ---- shared walker ----

template <class Model, class Record, class ViewType, class State>
MarketWalkerModel<Model, Record, ViewType, State>::MarketWalkerModel(Record& data, GameMarketMgr& market)
    : m_Data(data), m_Market(market), m_Fsm(static_cast<Model*>(this))
{
}

template <class Model, class Record, class ViewType, class State>
MarketWalkerModel<Model, Record, ViewType, State>::~MarketWalkerModel()
{
    // Dispose empties m_View, so after an explicit Dispose this second call does not reach the
    // view.
    Dispose();
}

template <class Model, class Record, class ViewType, class State>
void MarketWalkerModel<Model, Record, ViewType, State>::BindView(ViewType* view)
{
    m_View = view;
    if (view != nullptr)
    {
        view->Init(static_cast<Model*>(this));
    }
}

template <class Model, class Record, class ViewType, class State>
void MarketWalkerModel<Model, Record, ViewType, State>::Step(float h)
{
    // Stored first, because WalkAt and Work read it during the update.
    m_Data.deltaTime = h;
    m_Fsm.Update();
}

template <class Model, class Record, class ViewType, class State>
void MarketWalkerModel<Model, Record, ViewType, State>::SetDir(int dir)
{
    m_Data.Dir = dir;
    // A dir of 0 is stored but not shown, since MarketFigureView::Face would turn the figure to
    // the negative side for it.
    if (auto* view = m_View.Get(); dir != 0 && view != nullptr)
    {
        view->Face(dir);
    }
}

template <class Model, class Record, class ViewType, class State>
void MarketWalkerModel<Model, Record, ViewType, State>::SetPos(Vector2 pos)
{
    m_Data.Pos = pos;
    if (auto* view = m_View.Get())
    {
        view->Place(pos);
    }
}

template <class Model, class Record, class ViewType, class State>
void MarketWalkerModel<Model, Record, ViewType, State>::SwitchAnim(UnitAnim::AnimType animType)
{
    if (auto* view = m_View.Get())
    {
        view->PlayAnim(animType);
    }
}

template <class Model, class Record, class ViewType, class State>
void MarketWalkerModel<Model, Record, ViewType, State>::Dispose()
{
    if (auto* view = m_View.Get())
    {
        view->Dispose();
    }
    m_View = nullptr;
}

// Facing and position are sent again from the record, so that a view just bound catches up with
// it.
template <class Model, class Record, class ViewType, class State>
void MarketWalkerModel<Model, Record, ViewType, State>::Enter(State state, UnitAnim::AnimType anim)
{
    m_Data.State = state;
    SwitchAnim(anim);
    SetDir(m_Data.Dir);
    SetPos(m_Data.Pos);
}

// Moves one step along the straight line and tells whether the target was reached. placeOnArrival
// also picks the test: with a step of 0.1, a walker 0.1 away has arrived if it is false, but moves
// once more and arrives on the next step if it is true. At 0.05 away both arrive.
template <class Model, class Record, class ViewType, class State>
bool MarketWalkerModel<Model, Record, ViewType, State>::WalkAt(Vector2 target, int speed, bool placeOnArrival)
{
    const Vector2 pos = m_Data.Pos;
    const float d = Travel(speed, m_Data.deltaTime);
    // A walk straight up or down keeps the old facing.
    if (target.x != pos.x)
    {
        SetDir(target.x > pos.x ? 1 : -1);
    }
    const float length = Vector2::Distance(pos, target);
    // Two tests, not one negated: a NaN length (a broken saved position) leaves the customer walking
    // and lets the worker arrive.
    const bool arrived = placeOnArrival ? length < d : !(d < length);
    if (arrived)
    {
        if (placeOnArrival)
        {
            SetPos(target);
        }
        return true;
    }
    if (length > NoMoveDistance)
    {
        SetPos(Towards(pos, target, length, d));
    }
    return false;
}

// The template's members are defined in this source file, so each walker kind needs its own
// instantiation here for other sources to link against.
template class MarketWalkerModel<MarketConsumerModel, MarketConsumer, MarketConsumerView,
                                 MarketConsumerState>;
template class MarketWalkerModel<MarketWorkerModel, MarketWorker, MarketWorkerView, MarketWorkerState>;

// ---- customer model ----

MarketConsumerModel::MarketConsumerModel(MarketConsumer& data, GameMarketMgr& market)
    : MarketWalkerModel(data, market)
{
}

void MarketConsumerModel::Init(MarketConsumerView* view)
{
    // Bound before the machine runs, since entering the saved state sends animation, facing and
    // position to the view.
    BindView(view);
    AddAndRun<FsmConsumerComming, FsmConsumerWaitingTake, FsmConsumerWaitingOffer, FsmConsumerGoing>(
        m_Fsm, m_Data.State);
}

void MarketConsumerModel::SwitchWaitingTips(bool enable)
{
    if (auto* view = m_View.Get())
    {
        view->SwitchWaitingTips(enable);
    }
}

bool MarketConsumerModel::WalkTo(Vector2 target)
{
    return WalkAt(target, m_Market.StepConsumerSpeed(), true);
}

// ---- worker model ----

MarketWorkerModel::MarketWorkerModel(MarketWorker& data, GameMarketMgr& market)
    : MarketWalkerModel(data, market)
{
}

void MarketWorkerModel::Init(MarketWorkerView* view)
{
    BindView(view);
    AddAndRun<FsmWorkerBox, FsmWokerIdle, FsmWokerTaking, FsmWokerDoing, FsmWokerOffering>(m_Fsm,
                                                                                           m_Data.State);
}

void MarketWorkerModel::SwitchProgressBar(bool enable)
{
    if (auto* view = m_View.Get())
    {
        view->SwitchProgress(enable);
    }
}

void MarketWorkerModel::UpdateProgress(float ratio)
{
    if (auto* view = m_View.Get())
    {
        view->UpdateProgress(ratio);
    }
}

void MarketWorkerModel::SwitchCompletedItemShow(bool enable, int type, const Platform::BigInteger& price)
{
    if (auto* view = m_View.Get())
    {
        view->SwitchCompletedTaskTips(enable, type, price);
    }
}

void MarketWorkerModel::OnBoxClicked()
{
    // Entering FsmWokerIdle changes the recorded state, so a further tap stops here.
    if (m_Data.State != MarketWorkerState::Box)
    {
        return;
    }
    if (auto* view = m_View.Get())
    {
        view->Unpack();
    }
    m_Fsm.ChangeState(NodeName<FsmWokerIdle>());
}

bool MarketWorkerModel::WalkTo(Vector2 target)
{
    // With false the worker may stop just short of the target; StartWork and FsmWokerOffering then
    // set the exact position themselves.
    return WalkAt(target, m_Market.StepWorkerSpeed(), false);
}

void MarketWorkerModel::LoseCustomer()
{
    // Logged before the id is cleared, so the message can name the customer. A held site or a
    // shown item is not handled here: the calling state deals with it first.
    Platform::Log::Warning("Market worker " + std::to_string(m_Data.Id) + " lost customer " +
                           std::to_string(m_Data.ConsumerId) + "; back to idle");
    SwitchProgressBar(false);
    m_Data.ConsumerId = 0;
}

MarketConsumer* MarketWorkerModel::Customer() const
{
    // Looked up by id on each call instead of keeping a pointer, so the states can find the
    // customer gone and return to idle.
    return m_Data.ConsumerId == 0 ? nullptr : m_Market.GetConsumer(m_Data.ConsumerId);
}

}  // namespace Ostrand::GameMarket
