#pragma once

// Stand-in until the UI shell builds the stage-failed tips: it opens with the real name, says once
// in the log that it is a stand-in, and closes itself at the next timers phase, as a player who only
// reads it on would.

#include "platform/ui/UIWindow.h"

namespace Ostrand::UI
{

class UIStageFailedTips final : public Platform::UIWindow
{
public:
    static constexpr int Layer = 100;
    static constexpr bool FullScreen = false;

protected:
    void OnOpen() override;
};

}  // namespace Ostrand::UI
