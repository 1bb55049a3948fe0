#include "ui/shell/UIMain.h"

// Being built: the stage, wave, boss and dungeon panels.
namespace Ostrand::UI
{
void UIMain::ArrangeStage() {}
void UIMain::CheckBoomHead(bool, int) {}
void UIMain::OnUpdateStageInfo(const Battle::UpdateStageInfoEvent&) {}
void UIMain::OnStagePassed(const Battle::StagePassedEvent&) {}
void UIMain::OnBtnBossClicked() {}
}  // namespace Ostrand::UI
