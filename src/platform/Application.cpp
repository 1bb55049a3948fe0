#include "platform/Application.h"

#include <utility>

namespace Ostrand::Platform
{
namespace
{

struct ApplicationState
{
    RuntimePlatform platform = RuntimePlatform::LinuxPlayer;
    int targetFrameRate = -1;
    bool runInBackground = false;
    bool multiTouch = true;
    bool quitRequested = false;
    int exitCode = 0;
    std::string version;
};

ApplicationState& State()
{
    static ApplicationState state;
    return state;
}

}  // namespace

RuntimePlatform Application::Platform()
{
    return State().platform;
}
void Application::SetPlatform(RuntimePlatform platform)
{
    State().platform = platform;
}
int Application::TargetFrameRate()
{
    return State().targetFrameRate;
}
void Application::SetTargetFrameRate(int framesPerSecond)
{
    State().targetFrameRate = framesPerSecond;
}
bool Application::RunInBackground()
{
    return State().runInBackground;
}
void Application::SetRunInBackground(bool value)
{
    State().runInBackground = value;
}
bool Application::MultiTouchEnabled()
{
    return State().multiTouch;
}
void Application::SetMultiTouchEnabled(bool value)
{
    State().multiTouch = value;
}

void Application::Quit(int exitCode)
{
    ApplicationState& state = State();
    if (!state.quitRequested)
    {
        state.quitRequested = true;
        state.exitCode = exitCode;
    }
}

bool Application::IsQuitRequested()
{
    return State().quitRequested;
}
int Application::ExitCode()
{
    return State().exitCode;
}
const std::string& Application::Version()
{
    return State().version;
}
void Application::SetVersion(std::string version)
{
    State().version = std::move(version);
}

void Application::Reset()
{
    State() = ApplicationState{};
}

}  // namespace Ostrand::Platform
