/*
 * Builds the two root objects a run begins with, a canvas for the windows and a start-up object,
 * and copies the settings onto them. The order matters: adding Boot runs its Awake, which already
 * needs a filled GlobalSetting, while its Start later finds the canvas by tag and hands it to the
 * window stack.
 */
#include "core/startup/FirstScene.h"

#include "core/startup/Boot.h"
#include "core/startup/GlobalSetting.h"
#include "core/startup/StartupSettings.h"
#include "platform/GameObject.h"
#include "platform/RectTransform.h"
#include "platform/ui/BaseRaycaster.h"
#include "platform/ui/Canvas.h"

namespace Ostrand::Boot
{

Platform::GameObject& MakeFirstScene(const StartupSettings& settings, Game::SdkMgr::SdkFactory sdkFactory)
{
    using Platform::GameObject;
    GameObject& canvas = GameObject::CreateUI("MainCanvas");
    canvas.SetTag("MainCanvas");
    // The screen's canvas: windows lie over the whole screen and a touch reaches them through it.
    canvas.AddComponent<Platform::Canvas>();
    canvas.AddComponent<Platform::GraphicRaycaster>();
    GameObject::CreateUI("Desktop", &canvas.GetTransform()).GetRectTransform()->StretchToParent();
    GameObject::CreateUI("DesktopCache", &canvas.GetTransform()).GetRectTransform()->StretchToParent();

    GameObject& boot = GameObject::Create("Boot");
    // GlobalSetting exists, with the scene's values, before Boot reads it on creation.
    auto& setting = boot.AddComponent<Base::GlobalSetting>();
    setting.IsDevMode = settings.IsDevMode;
    setting.CDN = settings.CDN;
    setting.PackageName = settings.PackageName;
    setting.VersionFileName = settings.VersionFileName;

    BootEnvironment environment;
    environment.DataDirectory = settings.DataDir;
    environment.Assets.BuiltinRoot = settings.PackageRoot;
    environment.Assets.ResourcesRoot = settings.ResourcesRoot;
    // Downloads get a folder of their own, apart from the device store and the analytics log in
    // the same data directory.
    environment.Assets.CacheRoot = settings.DataDir / "packages";
    environment.GameServer = settings.GameServer;
    environment.OpenIdService = settings.OpenIdService;
    environment.RegionServiceUrl = settings.RegionService;
    environment.SdkFactory = std::move(sdkFactory);
    // PlayMode is assigned after Awake has already run, which is early enough because Boot reads
    // it only in Start.
    boot.AddComponent<Boot>(std::move(environment)).PlayMode = settings.PlayMode;
    return boot;
}

}  // namespace Ostrand::Boot
