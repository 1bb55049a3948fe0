#pragma once

namespace Ostrand::Server
{

class GameServer;

// Answers 10400 (another player's card) from the asked account's last uploaded record.
void AddUserInfoHandler(GameServer& server);

}  // namespace Ostrand::Server
