#pragma once

namespace Ostrand::Game
{

// Starts the game without the hot update: a scene object "GameStarter" with no patch window.
class GameStartBoot
{
public:
    static void Start();
};

}  // namespace Ostrand::Game
