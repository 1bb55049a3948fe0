#pragma once

#include <any>
#include <deque>
#include <memory>
#include <string>

#include "platform/AsyncOperation.h"
#include "platform/EventBus.h"
#include "platform/SingletonRegistry.h"
#include "platform/TypeName.h"
#include "platform/ui/UserData.h"

namespace Ostrand::Game
{

class UIWindowHost;

// Windows that open on their own (rewards, gift offers, notices) wait here and open one at a time,
// first in first out, only while no main guide runs or is queued; the next opens when the player
// closes the current one. The queue lives for the run and is not saved.
class WindowPopupMgr : public Platform::ServiceSingleton<WindowPopupMgr>
{
public:
    // The create parameter; without one the queue opens on the current window stack.
    struct Setup
    {
        UIWindowHost* Windows = nullptr;
    };
    struct QueuedWindow
    {
        std::string WindowName;  // the full type name, "Ostrand.UI.UICommGet"
        Platform::UserData UserDatas;
    };

    static constexpr const char* UIDailyName = "Ostrand.UI.UIDaily";
    static constexpr const char* UIShopPopGiftName = "Ostrand.UI.UIShopPopGift";

    WindowPopupMgr();
    ~WindowPopupMgr() override;

    void OnCreate(const std::any& createParam) override;
    void OnDestroy() override;

    template <class T>
    void PushWindow(Platform::UserData userDatas = {})
    {
        PushWindow(Platform::TypeName<T>(), std::move(userDatas));
    }
    // For rules that know a window by name only.
    void PushWindow(std::string windowName, Platform::UserData userDatas = {});
    // Opens the head's window when nothing is showing and no main guide runs or is queued.
    void TryPopupWinddow();
    // The pop-ups of a run's start: the seven-day gift, the shop gift, the merge card, the first charge.
    void TryPushPopupWindows();

    Platform::ListenerGroup eventGroup;
    // The head stays while its window is open.
    std::deque<QueuedWindow> windowQueue;
    std::shared_ptr<Platform::AsyncOperationBase> curWindowOperation;

private:
    void OnWindowClosed(const std::string& windowName);
    void PopHead();

    // The host given at setup, else the current one (looked up at each call: the shell hands its
    // host in after the managers exist).
    UIWindowHost& Windows() const;
    UIWindowHost* m_Windows = nullptr;
    std::shared_ptr<int> m_Alive = std::make_shared<int>(0);
};

}  // namespace Ostrand::Game
