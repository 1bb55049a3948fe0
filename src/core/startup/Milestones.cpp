/*
 * Sends start-up progress and exceptions as one analytics event through SdkMgr and remembers the
 * ids handed over. Without SdkMgr a call leaves neither an event nor a record.
 */
#include "core/startup/Milestones.h"

#include "sdk/SdkMgr.h"

namespace Ostrand::Game
{
namespace
{

std::vector<int>& SentIds()
{
    static std::vector<int> sent;
    return sent;
}

}  // namespace

void Milestones::Send(int gameEventId)
{
    SdkMgr* sdk = SdkMgr::Instance();
    if (sdk == nullptr)
    {
        return;
    }
    SdkDict parameters;
    parameters[IdKey] = gameEventId;
    sdk->trackEvents(EventName, parameters);
    // Recorded after trackEvents, so a send that throws leaves no id behind.
    SentIds().push_back(gameEventId);
}

void Milestones::SendException(std::string_view text, std::string_view stackTrace)
{
    SdkMgr* sdk = SdkMgr::Instance();
    if (sdk == nullptr)
    {
        return;
    }
    SdkDict parameters;
    parameters[IdKey] = -1;
    parameters["msg"] = std::string(text) + "\n" + std::string(stackTrace);
    sdk->trackEvents(EventName, parameters);
    SentIds().push_back(-1);
}

const std::vector<int>& Milestones::Sent()
{
    return SentIds();
}

void Milestones::Reset()
{
    SentIds().clear();
}

}  // namespace Ostrand::Game
