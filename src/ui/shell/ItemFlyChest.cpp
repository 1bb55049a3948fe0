/*
 * Makes a chest cross its parent at a repeating interval and lets a click send it off at once.
 * Starting sets a repeating timer whose ticks each restart the flight from the start point, and a
 * finished flight chains a one-second slide off to the left. Stopping cancels the timer alone, so
 * a flight already under way runs on until it ends or a click kills it.
 */
#include "ui/shell/ItemFlyChest.h"

#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "platform/Screen.h"
#include "platform/Transform.h"
#include "platform/tween/Tweens.h"

namespace Ostrand::UI
{

using namespace Platform;

void ItemFlyChest::StartMove(int minTime, int maxTime)
{
    StopMove();
    Engine* engine = Engine::Current();
    if (engine == nullptr)
    {
        return;
    }
    const int seconds = Random::Global().Range(minTime, maxTime);
    // The timer's callback can come due after the component is gone, so it goes through a
    // reference that is checked on each tick.
    ObjectRef<ItemFlyChest> self(this);
    m_Timer = engine->Delayed().Repeat(
        seconds, [self]
        {
            if (ItemFlyChest* chest = self.Get())
            {
                chest->Appear();
            }
        },
        true);
}

void ItemFlyChest::StopMove()
{
    if (Engine* engine = Engine::Current(); engine && m_Timer.IsValid())
    {
        engine->Delayed().Cancel(m_Timer);
    }
    m_Timer = {};
}

bool ItemFlyChest::IsTimerRunning() const
{
    Engine* engine = Engine::Current();
    return engine != nullptr && m_Timer.IsValid() && engine->Delayed().IsActive(m_Timer);
}

void ItemFlyChest::Appear()
{
    Log::Info(AppearLog);
    KillFlight();
    Transform& transform = GetTransform();
    transform.SetLocalPosition(StratPos);
    ObjectRef<ItemFlyChest> self(this);
    m_Flight = Tweens::LocalMoveX(transform, LeftX, CrossSeconds);
    // Three yoyo loops of 5 seconds end on the left after 15 seconds: x goes from 215 to -214,
    // back to 215, then to -214 again.
    m_Flight->SetEase(Ease::Linear)
        .SetLoops(Crossings, LoopType::Yoyo)
        .OnComplete(
            [self]
            {
                if (ItemFlyChest* chest = self.Get())
                {
                    Log::Info(FlightDoneLog);
                    chest->m_Flight = Tweens::LocalMoveX(chest->GetTransform(), -float(Screen::Width()), 1);
                }
            });
}

void ItemFlyChest::OnClickChest()
{
    Log::Info(ClickLog);
    KillFlight();
    Transform& transform = GetTransform();
    Vector3 at = transform.LocalPosition();
    at.x = -float(Screen::Width());
    transform.SetLocalPosition(at);
}

void ItemFlyChest::KillFlight()
{
    if (m_Flight)
    {
        m_Flight->Kill();
        m_Flight.reset();
    }
}

}  // namespace Ostrand::UI
