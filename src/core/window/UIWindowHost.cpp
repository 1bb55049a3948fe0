#include "core/window/UIWindowHost.h"

#include "platform/Engine.h"
#include "platform/Log.h"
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

bool StackWindowHost::CheckTopWindowName(const std::string& windowName) const
{
    const Platform::WindowStack* stack = Platform::WindowStack::Current();
    if (stack == nullptr)
    {
        return false;
    }
    // Windows are ordered by layer, bottom first: the last one but the resource bar is the top.
    const std::vector<Platform::UIWindow*> windows = stack->Windows();
    for (auto it = windows.rbegin(); it != windows.rend(); ++it)
    {
        if ((*it)->WindowName() != ResBarName)
        {
            return (*it)->WindowName() == windowName;
        }
    }
    return false;
}

void StackWindowHost::RegisterIfMissing(const Platform::WindowType& type)
{
    Platform::WindowStack* stack = Platform::WindowStack::Current();
    if (stack != nullptr && stack->FindType(type.Name) == nullptr)
    {
        stack->Register(type);
    }
}

StackWindowHost& StackWindowHost::Shared()
{
    static StackWindowHost host;
    return host;
}

}  // namespace Ostrand::Game
