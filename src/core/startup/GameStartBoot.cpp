/*
 * Creates a scene object whose GameStarter runs the installed entry with PatchWindow unset.
 */
#include "core/startup/GameStartBoot.h"

#include "core/startup/GameStarter.h"
#include "platform/GameObject.h"

namespace Ostrand::Game
{

void GameStartBoot::Start()
{
    Platform::GameObject::Create("GameStarter").AddComponent<GameStarter>();
}

}  // namespace Ostrand::Game
