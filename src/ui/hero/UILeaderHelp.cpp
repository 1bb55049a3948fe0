#include "ui/hero/UILeaderHelp.h"

#include "platform/Engine.h"
#include "ui/shell/UniWindowHelper.h"

namespace Ostrand::UI
{

void UILeaderHelp::OnCreate()
{
    Comps.mBtnClose->OnClick().AddListener([] { UniWindowHelper::CloseWindow<UILeaderHelp>(); });
    // The rows that appear one by one start hidden; the others show as the layout has them.
    for (int i = 0; i < RevealedRows && i < static_cast<int>(Comps.mHelpTipsCompsTipsList.size()); ++i)
    {
        Comps.mHelpTipsCompsTipsList[static_cast<size_t>(i)].SetShown(false);
    }
}

void UILeaderHelp::OnOpen()
{
    if (Platform::Engine* engine = Platform::Engine::Current())
    {
        revealRoutine = engine->Routines().Start(HelpTipsComps::ContinueShow(Comps.mHelpTipsCompsTipsList, RevealedRows));
    }
}

void UILeaderHelp::OnClose()
{
    for (int i = 0; i < RevealedRows && i < static_cast<int>(Comps.mHelpTipsCompsTipsList.size()); ++i)
    {
        Comps.mHelpTipsCompsTipsList[static_cast<size_t>(i)].SetShown(false);
    }
}

// The reveal outlives a close, not the rows it shows.
void UILeaderHelp::OnDestroy()
{
    if (Platform::Engine* engine = Platform::Engine::Current(); engine != nullptr && revealRoutine.IsValid())
    {
        engine->Routines().Stop(revealRoutine);
    }
}

}  // namespace Ostrand::UI
