#pragma once

// Stand-in until the UI shell builds this window: it opens with the real full type name, layer and
// full-screen flag, shows nothing, and says once in the log that it is a stand-in. Of the bar's
// behaviour it runs only the unlock reactions that start task features (the timed bomb task, the
// seven-day diary) and the first configured mails, so headless runs start them.

#include "config/enums/SystemUnLockType.h"
#include "platform/EventBus.h"
#include "platform/ui/UIWindow.h"
#include "ui/shell/WindowTable.h"

namespace Ostrand::UI
{

// The tab bar.
class UIMainTab final : public Platform::UIWindow
{
public:
    OSTRAND_WINDOW_ROW(UIMainTab)

    // The reaction to a feature's unlock, as far as built.
    void OnSystemUnLockChange(Cfg::SystemUnLockType type);

protected:
    void OnOpen() override;
    void OnClose() override;

private:
    Platform::ListenerGroup m_EventGroup;
};

}  // namespace Ostrand::UI
