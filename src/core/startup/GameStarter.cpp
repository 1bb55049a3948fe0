#include "core/startup/GameStarter.h"

#include "core/game/GameMgr.h"
#include "platform/Engine.h"

namespace Ostrand::Game
{

void GameStarter::Start()
{
    GameMgr* game = Platform::Engine::Current()->Singletons().CreateSingleton<GameMgr>(0);
    game->Run(PatchWindow, false);
}

}  // namespace Ostrand::Game
