#pragma once

#include <string>

#include "Packet.pb.h"

namespace Ostrand::Server
{

// The key a state-changing request's answer is stored under, beside the account and the message
// id: its Guid and its exact body, so that only a true resend gets the stored answer, never another
// request that happens to share a Guid. Empty for a request without Guid (never replayed).
std::string ReplayKey(const ProtoBuf::C2SPacket& request);

}  // namespace Ostrand::Server
