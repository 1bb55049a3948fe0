#pragma once

// Stand-in until the UI shell builds this window: the behaviour the start-up states rely on, with
// the real window's full type name, drawing nothing.

#include <functional>

#include "platform/ui/UIWindow.h"
#include "ui/shell/WindowTable.h"

namespace Ostrand::UI
{

// The opening show: plays once and, when it closes at its end, calls the action it was given.
class UIOpenShow final : public Platform::UIWindow
{
public:
    OSTRAND_WINDOW_ROW(UIOpenShow)

protected:
    void OnOpen() override;
    void OnUpdate() override;

private:
    std::function<void()> m_OnOver;
    bool m_Playing = false;
};

}  // namespace Ostrand::UI
