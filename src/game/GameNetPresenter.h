#pragma once

#include "net/NetPresenter.h"

namespace Ostrand::Game
{

// The game-server client's dialogs and switches as the game's own messages: confirm dialogs through
// the tips window, the battle's run switch, and the application's quit.
class GameNetPresenter final : public INetPresenter
{
public:
    // Exit code of a run the game-server client ended (its token was refused).
    static constexpr int QuitExitCode = 5;

    void ShowComfirmTips(ConfirmTips tips) override;
    void SetBattleRunning(bool running) override;
    void QuitApplication() override;
};

}  // namespace Ostrand::Game
