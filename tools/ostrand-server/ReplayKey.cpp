#include "ReplayKey.h"

namespace Ostrand::Server
{

std::string ReplayKey(const ProtoBuf::C2SPacket& request)
{
    // The whole body, not a digest of it: two bodies sharing a digest must still be two requests.
    return request.guid().empty() ? std::string() : request.guid() + '\n' + request.data();
}

}  // namespace Ostrand::Server
