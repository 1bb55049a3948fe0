/*
 * Declares a help window that starts a routine on opening to reveal its first rows. Closing hides
 * those rows again but lets the routine be; destruction stops it.
 */
#pragma once

// Explains the leaders in four illustrated rows; the first two appear one after another.

#include <vector>

#include "core/widgets/UIButtonSuper.h"
#include "platform/Routine.h"
#include "platform/ui/UIWindow.h"
#include "ui/hero/HelpTipsComps.h"
#include "ui/shell/WindowTable.h"

namespace Ostrand::UI
{

struct UILeaderHelpComps
{
    static constexpr int Rows = 4;
    std::vector<HelpTipsComps> mHelpTipsCompsTipsList;
    UIButtonSuper* mBtnClose = nullptr;

    template <class V>
    void Visit(V& v)
    {
        v.Field("mHelpTipsCompsTipsList", mHelpTipsCompsTipsList, Rows);
        v.Field("mBtnClose", mBtnClose);
    }
};

class UILeaderHelp final : public Platform::UIWindowOf<UILeaderHelpComps>
{
public:
    OSTRAND_WINDOW_ROW(UILeaderHelp)

    static constexpr int RevealedRows = 2;

protected:
    void OnCreate() override;
    void OnOpen() override;
    void OnClose() override;
    void OnDestroy() override;

private:
    // Set on each open that finds an engine and kept past OnClose, so that OnDestroy can stop a
    // routine still working on this window's rows.
    Platform::RoutineHandle revealRoutine;
};

}  // namespace Ostrand::UI
