/*
 * Passes the network client's requests on: dialogs and the battle switch go out as event messages
 * for their listeners, while quitting calls the application directly with a fixed exit code.
 */
#include "game/GameNetPresenter.h"

#include "core/events/BattleControlEvents.h"
#include "core/events/UIControlEvents.h"
#include "core/l10n/L10nHelper.h"
#include "platform/Application.h"

namespace Ostrand::Game
{

void GameNetPresenter::ShowComfirmTips(ConfirmTips tips)
{
    ShowComfirmTipsEvent::SendEventMessage(tips.TitleId, tips.TipsId, std::move(tips.OnConfirm),
                                           tips.MaskIsConfirm, tips.ShowClose);
}

void GameNetPresenter::SetBattleRunning(bool running)
{
    BattleRunSwitchEvent::SendEventMessage(running);
}

void GameNetPresenter::QuitApplication()
{
    Platform::Application::Quit(QuitExitCode);
}

}  // namespace Ostrand::Game
