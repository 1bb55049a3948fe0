#pragma once

// Stand-in until the UI shell builds this window: the behaviour the start-up states rely on, with
// the real window's full type name, drawing nothing.

#include <deque>
#include <functional>
#include <string>

#include "platform/EventBus.h"
#include "platform/ui/UIWindow.h"

namespace Ostrand::UI
{

// The tips and confirm dialogs. Confirm dialogs wait here, oldest first, until confirmed.
class UITips final : public Platform::UIWindow
{
public:
    static constexpr int Layer = 1000;
    static constexpr bool FullScreen = false;

    struct ConfirmDialog
    {
        std::string Title;
        std::string Tips;
        std::function<void()> OnConfirm;
        bool MaskIsConfirm = false;
        bool ShowClose = false;
    };

    const std::deque<ConfirmDialog>& Dialogs() const { return m_Dialogs; }
    const std::deque<std::string>& CommonTips() const { return m_CommonTips; }
    // Presses the confirm button of the oldest dialog; false when none is shown.
    bool Confirm();

protected:
    void OnCreate() override;

private:
    Platform::ListenerGroup m_Events;
    std::deque<ConfirmDialog> m_Dialogs;
    std::deque<std::string> m_CommonTips;
};

}  // namespace Ostrand::UI
