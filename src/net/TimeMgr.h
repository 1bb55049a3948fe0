#pragma once

#include <any>
#include <cstdint>

#include "platform/Clock.h"
#include "platform/SingletonRegistry.h"

namespace Ostrand::Game
{

// The game's two clocks in whole unix seconds: the device clock as it stood at creation and the
// server clock as it stood at login, each carried forward by the real time elapsed since. Changing
// the device clock while the game runs moves neither.
class TimeMgr : public Platform::ServiceSingleton<TimeMgr>
{
public:
    TimeMgr() = default;

    // The create parameter may hold a `const Platform::IClock*`; otherwise the engine's clock is used.
    void OnCreate(const std::any& createParam) override;
    void OnDestroy() override {}

    std::int64_t ClientTimeStamp() const;
    // -1 until a server time other than 0 was given.
    std::int64_t ServerTimeStamp() const;
    void InitServerTime(std::int64_t serverTimestamp);

    // Whole seconds from `then` to `now` in 32-bit float, rounded down; an infinite or unrepresentable
    // difference gives the smallest 32-bit integer.
    static std::int64_t WholeSecondsElapsed(float now, float then);

private:
    float RealtimeSinceStartup() const;

    const Platform::IClock* m_Clock = nullptr;
    std::int64_t m_InitClientTimestamp = 0;
    float m_InitClientRealtimeSeconds = 0.0f;
    std::int64_t m_InitServerTimestamp = 0;
    float m_InitServerRealtimeSeconds = 0.0f;
};

}  // namespace Ostrand::Game
