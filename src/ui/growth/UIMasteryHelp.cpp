/*
 * Hides the tip rows at creation and again at each close, so every opening starts from an empty
 * panel, and starts a routine that reveals them on open. The handle of that routine is kept so
 * that OnDestroy can stop it before the rows it works on are gone.
 */
#include "ui/growth/UIMasteryHelp.h"

#include "platform/Engine.h"
#include "ui/shell/UniWindowHelper.h"

namespace Ostrand::UI
{

void UIMasteryHelp::OnCreate()
{
    Comps.mBtnClose->OnClick().AddListener([] { UniWindowHelper::CloseWindow<UIMasteryHelp>(); });
    HideRows();
}

void UIMasteryHelp::OnOpen()
{
    if (Platform::Engine* engine = Platform::Engine::Current())
    {
        revealRoutine = engine->Routines().Start(
            HelpTipsComps::ContinueShow(Comps.mHelpTipsCompsTipsList, UIMasteryHelpComps::Rows));
    }
}

void UIMasteryHelp::OnClose() { HideRows(); }

void UIMasteryHelp::HideRows()
{
    for (const HelpTipsComps& row : Comps.mHelpTipsCompsTipsList)
    {
        row.SetShown(false);
    }
}

// The reveal outlives a close, not the rows it shows.
void UIMasteryHelp::OnDestroy()
{
    if (Platform::Engine* engine = Platform::Engine::Current(); engine != nullptr && revealRoutine.IsValid())
    {
        engine->Routines().Stop(revealRoutine);
    }
}

}  // namespace Ostrand::UI
