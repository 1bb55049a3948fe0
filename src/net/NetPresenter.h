#pragma once

#include <functional>

namespace Ostrand::Game
{

// A confirm dialog by text ids, as the tips window shows it.
struct ConfirmTips
{
    int TitleId = 0;
    int TipsId = 0;
    std::function<void()> OnConfirm;
    bool MaskIsConfirm = false;  // a tap on the mask counts as confirming
    bool ShowClose = false;
};

// The screens and switches the game-server client reaches without knowing the game above it; the
// start-up wiring forwards them to the event bus (ShowComfirmTipsEvent, BattleRunSwitchEvent) and to
// the application.
class INetPresenter
{
public:
    virtual ~INetPresenter() = default;
    virtual void ShowComfirmTips(ConfirmTips tips) = 0;
    virtual void SetBattleRunning(bool running) = 0;
    virtual void QuitApplication() = 0;
};

}  // namespace Ostrand::Game
