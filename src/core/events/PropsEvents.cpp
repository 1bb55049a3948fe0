#include "core/events/PropsEvents.h"

#include <bit>
#include <cstdint>

#include "core/util/TimeHelper.h"
#include "platform/Engine.h"
#include "platform/Guid.h"
#include "platform/Random.h"

namespace Ostrand::Game
{

namespace
{

// Record GUIDs come from a stream of their own, so stamping a record never shifts the game's own
// random draws. It is seeded once per engine from the game's source and the device clock: the server
// drops repeated GUIDs, so two runs started from the same seed must not repeat each other's.
Platform::Random& GuidSource()
{
    static Platform::Random source;
    static std::uint64_t seededFor = 0;
    static bool seeded = false;
    const Platform::Engine* engine = Platform::Engine::Current();
    const std::uint64_t serial = engine != nullptr ? engine->Serial() : 0;
    if (!seeded || serial != seededFor)
    {
        const double utc = engine != nullptr ? engine->Clock().UtcNow() : 0.0;
        source.Seed(Platform::Random::Global().NextUInt64() ^ std::bit_cast<std::uint64_t>(utc));
        seededFor = serial;
        seeded = true;
    }
    return source;
}

}  // namespace

void PropsDeltaRecordEvent::SendEventMessage(PropsDeltaType type, int propsId, Platform::BigInteger deltaNum)
{
    PropsDeltaRecordEvent message;
    message.Type = type;
    message.PropsId = propsId;
    message.DeltaNum = std::move(deltaNum);
    message.Time = TimeHelper::GetTimeStamp();
    message.Guid = Platform::Guid::NewText(GuidSource());
    Platform::EventBus::Current().Send(message);
}

}  // namespace Ostrand::Game
