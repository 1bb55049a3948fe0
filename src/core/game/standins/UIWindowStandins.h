#pragma once

// Stand-ins for the windows of the UI shell that the start-up states open. Each has the real
// window's full type name and the behaviour the states rely on, and draws nothing.

#include <deque>
#include <functional>
#include <string>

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

    const std::deque<ConfirmDialog>& Dialogs() const { return dialogs; }
    const std::deque<std::string>& CommonTips() const { return commonTips; }
    // Presses the confirm button of the oldest dialog; false when none is shown.
    bool Confirm();

protected:
    void OnCreate() override;

private:
    Platform::ListenerGroup events;
    std::deque<ConfirmDialog> dialogs;
    std::deque<std::string> commonTips;
};

// The opening show: plays once and, when it closes at its end, calls the action it was given.
class UIOpenShow final : public Platform::UIWindow
{
public:
    static constexpr int Layer = 800;
    static constexpr bool FullScreen = true;

protected:
    void OnOpen() override;
    void OnUpdate() override;

private:
    std::function<void()> onOver;
    bool playing = false;
};

// The main page's windows and the developer panel: nothing to show headless.
#define OSTRAND_STANDIN_WINDOW(Name, LayerValue, FullScreenValue) \
    class Name final : public Platform::UIWindow                  \
    {                                                             \
    public:                                                       \
        static constexpr int Layer = LayerValue;                  \
        static constexpr bool FullScreen = FullScreenValue;       \
    };
OSTRAND_STANDIN_WINDOW(UIResBar, 300, false)
OSTRAND_STANDIN_WINDOW(UIFloat, 500, false)
OSTRAND_STANDIN_WINDOW(UIMain, 0, true)
OSTRAND_STANDIN_WINDOW(UIMainCombine, 100, false)
OSTRAND_STANDIN_WINDOW(UIMainTab, 200, false)
OSTRAND_STANDIN_WINDOW(UIDevMode, 100, false)
#undef OSTRAND_STANDIN_WINDOW

}  // namespace Ostrand::UI
