/*
 * Carries out the window calls of the game rules on whichever window stack is current, and decides
 * which host object those calls reach. The stack is looked up afresh on each call and not kept;
 * without one, queries answer false, closing does nothing and opening gives back a refused
 * operation. The top-window test goes from the asked window to its full-screen flag, then down the
 * counted layers to the first candidate, and compares names.
 */
#include "core/window/UIWindowHost.h"

#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/render/Camera.h"
#include "platform/ui/WindowStack.h"

namespace Ostrand::Game
{

namespace
{

// An open refused before it started: there is no window stack to open on.
class RefusedOpen final : public Platform::AsyncOperationBase
{
protected:
    void OnStart() override
    {
        // The reason is stored before the status turns to Failed, so code that reacts to the
        // status already finds it.
        SetError("no window stack");
        SetStatus(Platform::EOperationStatus::Failed);
    }
    void OnUpdate() override {}
};

}  // namespace

std::shared_ptr<Platform::AsyncOperationBase> StackWindowHost::OpenWindowAsync(const std::string& windowName,
                                                                               Platform::UserData userData)
{
    if (Platform::WindowStack* stack = Platform::WindowStack::Current())
    {
        return stack->OpenWindowAsync(windowName, std::move(userData));
    }
    Platform::Log::Error("OpenWindowAsync: no window stack for " + windowName);
    // The caller gets an operation to wait on here too, not null. Its failure is set in OnStart,
    // so it shows once the engine has started it.
    auto refused = std::make_shared<RefusedOpen>();
    if (Platform::Engine* engine = Platform::Engine::Current())
    {
        engine->Operations().StartOperation(refused);
    }
    return refused;
}

void StackWindowHost::CloseWindow(const std::string& windowName)
{
    if (Platform::WindowStack* stack = Platform::WindowStack::Current())
    {
        stack->CloseWindow(windowName);
    }
}

bool StackWindowHost::HasWindow(const std::string& windowName) const
{
    const Platform::WindowStack* stack = Platform::WindowStack::Current();
    return stack != nullptr && stack->HasWindow(windowName);
}

bool StackWindowHost::CheckTopWindowName(const std::string& windowName) const
{
    const Platform::WindowStack* stack = Platform::WindowStack::Current();
    return stack != nullptr && CheckTopWindowName(*stack, windowName);
}

void StackWindowHost::SwitchUICullingMask(bool isNormal)
{
    SetMainCullingMask(isNormal);
}

Platform::UIWindow* StackWindowHost::TopCandidate(const Platform::WindowStack& stack, bool fullScreenOnly)
{
    for (int layer : TopTestLayers)
    {
        // An empty name leaves no window out. With only the resource bar on 10000 and a window on
        // 5000, the 10000 pass gives null and the loop goes on to return the window on 5000.
        if (Platform::UIWindow* w =
                stack.TopWindowOfLayer(layer, fullScreenOnly, layer == Constants::UIMiddleOrder ? ResBarName : ""))
        {
            return w;
        }
    }
    return nullptr;
}

bool StackWindowHost::CheckTopWindowName(const Platform::WindowStack& stack, const std::string& windowName)
{
    const Platform::UIWindow* asked = stack.GetWindow(windowName);
    if (asked == nullptr)
    {
        return false;
    }
    // The asked window's own flag picks the rivals: a full-screen window keeps the top place under
    // a popup on 15000 that is not full screen, while a popup is measured against both kinds.
    const Platform::UIWindow* top = TopCandidate(stack, asked->FullScreen());
    return top != nullptr && top->WindowName() == windowName;
}

void StackWindowHost::SetMainCullingMask(bool isNormal)
{
    Platform::Camera* camera = Platform::Camera::Main();
    if (camera == nullptr)
    {
        Platform::Log::Warning("SwitchUICullingMask: there is no main camera");
        return;
    }
    camera->CullingMask = isNormal ? NormalCullingMask : MarketCullingMask;
}

void StackWindowHost::RegisterIfMissing(const Platform::WindowType& type)
{
    Platform::WindowStack* stack = Platform::WindowStack::Current();
    if (stack != nullptr && stack->FindType(type.Name) == nullptr)
    {
        stack->Register(type);
    }
}

namespace
{
UIWindowHost* CurrentHost = nullptr;
}

UIWindowHost& UIWindowHost::Current()
{
    return CurrentHost != nullptr ? *CurrentHost : StackWindowHost::Shared();
}

void UIWindowHost::SetCurrent(UIWindowHost* host)
{
    CurrentHost = host;
}

StackWindowHost& StackWindowHost::Shared()
{
    static StackWindowHost host;
    return host;
}

}  // namespace Ostrand::Game
