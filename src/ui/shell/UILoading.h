#pragma once

// Stand-in until the UI shell builds this window: the behaviour the start-up states rely on, with
// the real window's full type name, drawing nothing.

#include <functional>

#include "platform/EventBus.h"
#include "platform/ui/UIWindow.h"

namespace Ostrand::UI
{

// The loading screen: a bar from a start to an end progress over some seconds, with two tips.
class UILoading final : public Platform::UIWindow
{
public:
    static constexpr int Layer = 900;
    static constexpr bool FullScreen = true;

    float Progress() const { return progress; }
    int UpTipsId() const { return upTipsId; }
    int DownTipsId() const { return downTipsId; }

protected:
    void OnCreate() override;
    void OnOpen() override;
    void OnUpdate() override;
    void OnClose() override;

private:
    void RunTo(float start, float end, float seconds, std::function<void()> onOver);

    Platform::ListenerGroup events;
    float progress = 0;
    float from = 0;
    float to = 0;
    float duration = 0;
    float elapsed = 0;
    int upTipsId = 0;
    int downTipsId = 0;
    std::function<void()> onProgressOver;
};

}  // namespace Ostrand::UI
