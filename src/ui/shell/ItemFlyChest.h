#pragma once

#include "platform/Component.h"
#include "platform/Timer.h"
#include "platform/Vector.h"
#include "platform/tween/Tween.h"

namespace Ostrand::UI
{

// A chest that crosses its parent on a timer of its own: from its start point to the left and back
// three times, then off to the left. Nothing in the game places one; it is a ready part.
class ItemFlyChest final : public Platform::Behaviour
{
    OSTRAND_COMPONENT(ItemFlyChest)
public:
    static constexpr Platform::Vector3 StratPos{215, 390, 0};
    static constexpr float LeftX = -214;
    static constexpr double CrossSeconds = 5;
    static constexpr int Crossings = 3;
    static constexpr const char* AppearLog = "出现";
    static constexpr const char* FlightDoneLog = "反复移动完成";
    static constexpr const char* ClickLog = "点击";

    ItemFlyChest() = default;
    // A copy runs no timer of its own until started.
    ItemFlyChest(const ItemFlyChest& other) : Behaviour(other) {}

    // Appears every d whole seconds of real time, d drawn once in [minTime, maxTime).
    void StartMove(int minTime, int maxTime);
    void StopMove();
    void OnClickChest();

    bool IsTimerRunning() const;

    void OnDestroy() override { StopMove(); }

private:
    void Appear();
    void KillFlight();

    Platform::DelayedCallHandle m_Timer;
    Platform::TweenHandle m_Flight;
};

}  // namespace Ostrand::UI
