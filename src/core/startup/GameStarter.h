#pragma once

#include <functional>

#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Object.h"

namespace Ostrand::Game
{

// Starts the game on its first frame: runs the game entry with the hot-update window. The game
// itself sits above the start-up, so it installs its entry here before the engine boots.
class GameStarter final : public Platform::Behaviour
{
    OSTRAND_COMPONENT(GameStarter)

public:
    using GameEntry = std::function<void(Platform::ObjectRef<Platform::GameObject> patchWindow)>;

    GameStarter() { RequestUpdates(); }

    // The hot-update window, or none.
    Platform::ObjectRef<Platform::GameObject> PatchWindow;

    void Start() override;

    static void SetGameEntry(GameEntry entry);
    static bool HasGameEntry();
};

}  // namespace Ostrand::Game
