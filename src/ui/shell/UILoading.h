#pragma once

// Stand-in until the UI shell builds this window: the behaviour the start-up states rely on, with
// the real window's full type name, drawing nothing.

#include <functional>

#include "platform/EventBus.h"
#include "platform/ui/UIWindow.h"
#include "ui/shell/WindowTable.h"

namespace Ostrand::UI
{

// The loading screen: a bar from a start to an end progress over some seconds, with two tips.
class UILoading final : public Platform::UIWindow
{
public:
    OSTRAND_WINDOW_ROW(UILoading)

    float Progress() const { return m_Progress; }
    int UpTipsId() const { return m_UpTipsId; }
    int DownTipsId() const { return m_DownTipsId; }

protected:
    void OnCreate() override;
    void OnOpen() override;
    void OnUpdate() override;
    void OnClose() override;

private:
    void RunTo(float start, float end, float seconds, std::function<void()> onOver);

    Platform::ListenerGroup m_Events;
    float m_Progress = 0;
    float m_From = 0;
    float m_To = 0;
    float m_Duration = 0;
    float m_Elapsed = 0;
    int m_UpTipsId = 0;
    int m_DownTipsId = 0;
    std::function<void()> m_OnProgressOver;
};

}  // namespace Ostrand::UI
