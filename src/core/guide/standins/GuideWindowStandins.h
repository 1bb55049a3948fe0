#pragma once

// Stand-ins for the UI shell's tutorial overlay and waiting overlay, with their full type names and
// layer, until the shell builds them. They draw nothing.

#include "platform/ui/UIWindow.h"

namespace Ostrand::UI
{

// Takes the guide step it is opened with and, playing the part of a player who does what the step
// shows, reports the step done on its next frame and closes.
class UIGuide final : public Platform::UIWindow
{
public:
    static constexpr int Layer = 21000;
    static constexpr bool FullScreen = false;

    int PendingStepId() const { return pendingStepId; }

protected:
    void OnOpen() override;
    void OnUpdate() override;

private:
    int pendingStepId = 0;
};

// Blocks input while open.
class UIWaiting final : public Platform::UIWindow
{
public:
    static constexpr int Layer = 21000;
    static constexpr bool FullScreen = false;
};

}  // namespace Ostrand::UI
