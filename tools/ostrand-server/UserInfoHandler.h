#pragma once

#include <cstdint>

namespace ProtoBuf
{
class PlayerBaseData;
}

namespace Ostrand::Server
{

class GameServer;
class ServerStore;

// A player's name, head, frame, title, leader, power and region from the account's last uploaded
// record, its texts bounded and cleaned as the card's are. Only the id for an account without a
// readable record: false then.
bool FillPlayerBaseData(ServerStore& store, std::int32_t uid, ProtoBuf::PlayerBaseData& base);

// Answers 10400 (another player's card) from the asked account's last uploaded record.
void AddUserInfoHandler(GameServer& server);

}  // namespace Ostrand::Server
