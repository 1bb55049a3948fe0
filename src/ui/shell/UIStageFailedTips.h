#pragma once

// Stand-in until the UI shell builds the stage-failed tips: it opens with the real name, says once
// in the log that it is a stand-in, and closes itself at the next timers phase, as a player who only
// reads it on would.

#include "platform/ui/UIWindow.h"
#include "ui/shell/WindowTable.h"

namespace Ostrand::UI
{

class UIStageFailedTips final : public Platform::UIWindow
{
public:
    OSTRAND_WINDOW_ROW(UIStageFailedTips)

protected:
    void OnOpen() override;
};

}  // namespace Ostrand::UI
