#pragma once

// Stand-in until the UI shell builds the tutorial overlay, with its full type name and layer. It
// draws nothing.

#include "platform/ui/UIWindow.h"
#include "ui/shell/WindowTable.h"

namespace Ostrand::UI
{

// Takes the guide step it is opened with and, playing the part of a player who does what the step
// shows, reports the step done on its next frame and closes.
class UIGuide final : public Platform::UIWindow
{
public:
    OSTRAND_WINDOW_ROW(UIGuide)

    int PendingStepId() const { return m_PendingStepId; }

protected:
    void OnOpen() override;
    void OnUpdate() override;

private:
    int m_PendingStepId = 0;
};

}  // namespace Ostrand::UI
