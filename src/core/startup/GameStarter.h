#pragma once

#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Object.h"

namespace Ostrand::Game
{

// Starts the game on its first frame: creates GameMgr and runs it with the hot-update window.
class GameStarter final : public Platform::Behaviour
{
    OSTRAND_COMPONENT(GameStarter)

public:
    GameStarter() { RequestUpdates(); }

    // The hot-update window, or none.
    Platform::ObjectRef<Platform::GameObject> PatchWindow;

    void Start() override;
};

}  // namespace Ostrand::Game
