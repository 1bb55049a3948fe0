#pragma once

#include "sdk/SdkMgr.h"

namespace Ostrand::Platform
{
class GameObject;
}

namespace Ostrand::Boot
{

struct StartupSettings;

// The application's first scene in the current scene: the object tagged "MainCanvas" with the window
// stack's roots "Desktop" and "DesktopCache", and the start-up object with GlobalSetting and Boot set
// from the settings. Returns the start-up object; Boot runs from the next frame on. Without an SDK
// factory the desktop SDK writes analytics under the data directory.
Platform::GameObject& MakeFirstScene(const StartupSettings& settings,
                                     Game::SdkMgr::SdkFactory sdkFactory = {});

}  // namespace Ostrand::Boot
