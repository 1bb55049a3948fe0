#include "net/TimeMgr.h"

#include <cmath>
#include <limits>
#include <string>

#include "platform/Engine.h"
#include "platform/Log.h"

namespace Ostrand::Game
{

void TimeMgr::OnCreate(const std::any& createParam)
{
    if (const auto* clock = std::any_cast<const Platform::IClock*>(&createParam))
    {
        m_Clock = *clock;
    }
    else if (Platform::Engine* engine = Platform::Engine::Current())
    {
        m_Clock = &engine->Clock();
    }
    m_InitClientTimestamp = m_Clock != nullptr ? static_cast<std::int64_t>(std::floor(m_Clock->UtcNow())) : 0;
    m_InitClientRealtimeSeconds = RealtimeSinceStartup();
}

float TimeMgr::RealtimeSinceStartup() const
{
    return m_Clock != nullptr ? static_cast<float>(m_Clock->Realtime()) : 0.0f;
}

std::int64_t TimeMgr::WholeSecondsElapsed(float now, float then)
{
    const float elapsed = std::floor(now - then);
    constexpr float limit = 2147483648.0f;  // 2^31
    if (!std::isfinite(elapsed) || elapsed >= limit || elapsed < -limit)
    {
        return std::numeric_limits<std::int32_t>::min();
    }
    return static_cast<std::int32_t>(elapsed);
}

std::int64_t TimeMgr::ClientTimeStamp() const
{
    return m_InitClientTimestamp + WholeSecondsElapsed(RealtimeSinceStartup(), m_InitClientRealtimeSeconds);
}

std::int64_t TimeMgr::ServerTimeStamp() const
{
    if (m_InitServerTimestamp == 0)
    {
        return -1;
    }
    return m_InitServerTimestamp + WholeSecondsElapsed(RealtimeSinceStartup(), m_InitServerRealtimeSeconds);
}

void TimeMgr::InitServerTime(std::int64_t serverTimestamp)
{
    m_InitServerTimestamp = serverTimestamp;
    m_InitServerRealtimeSeconds = RealtimeSinceStartup();
    Platform::Log::Info("ServerTimestamp: " + std::to_string(serverTimestamp));
}

}  // namespace Ostrand::Game
