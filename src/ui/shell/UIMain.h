#pragma once

// Stand-in until the UI shell builds this window: it opens with the real full type name, layer and
// full-screen flag, shows nothing, and says once in the log that it is a stand-in. Of the screen's
// behaviour it runs only the part of its unlock check that starts the seven-day diary and its task
// listener, so headless runs count the diary.

#include "core/events/UIControlEvents.h"
#include "platform/EventBus.h"
#include "platform/ui/UIWindow.h"
#include "ui/shell/WindowTable.h"

namespace Ostrand::UI
{

// The main battle screen.
class UIMain final : public Platform::UIWindow
{
public:
    OSTRAND_WINDOW_ROW(UIMain)
    static constexpr const char* DiaryRestartLog = "7天日记 这里再开启1次，兼容老版本";
    // The transition animation stand-in: every begin of a cut animation runs its call-back once, this
    // long (real seconds) after it was asked for.
    static constexpr double CutAnimDelay = 0.5;

    // The unlock check of the side buttons, as far as built: when the activity entry shows, a
    // diary that never started starts, and the diary's task listener is made once by this window.
    void CheckSystemUnLock();

    // The diary task listener was made by this window.
    bool isCreateAssignmentDiaryMgr = false;

protected:
    void OnOpen() override;
    void OnClose() override;

private:
    void OnCutAnim(const Game::UIMainCutAnimEvent& message);

    Platform::ListenerGroup m_EventGroup;
};

}  // namespace Ostrand::UI
