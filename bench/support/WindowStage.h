// The default package from the build and a window stack over a main canvas, mounted as the game
// mounts them: what every window bench stands on.
#pragma once

#include "GameFixture.h"
#include "core/assets/AssetMgr.h"
#include "game/GameComposition.h"
#include "platform/AssetPackage.h"
#include "platform/AssetPackageSystem.h"
#include "platform/GameObject.h"
#include "platform/HttpClient.h"
#include "platform/RectTransform.h"
#include "platform/ui/BaseRaycaster.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/LayoutJson.h"
#include "platform/ui/WindowStack.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <system_error>

namespace Ostrand::Bench
{

// Fills the caller's two pointers, which the caller keeps and later passes to UnmountWindowStack.
// A package that fails to initialise ends the process with status 1, so a return means the stack
// is ready for windows to be opened.
inline void MountWindowStack(GameFixture& fixture, Platform::HttpClient& http, const std::filesystem::path& dir,
                             std::unique_ptr<Platform::AssetPackageSystem>& system,
                             std::unique_ptr<Platform::WindowStack>& stack)
{
    using namespace Platform;
    // Clears what an earlier run may have left, so each mount starts from an empty folder.
    std::filesystem::remove_all(dir);
    system = std::make_unique<AssetPackageSystem>(fixture.Engine().Operations(), http, fixture.Clock(),
                                                  AssetSystemSettings{dir, dir, dir});
    // Templates are built from their layout bytes by LayoutJson, under the parent the caller
    // gives.
    system->SetInstantiateHook([](const TemplateAsset& asset, Transform* parent)
                               { return LayoutJson::Instantiate(asset.Bytes(), parent); });
    AssetPackage& package = system->CreatePackage("DefaultPackage");
    InitializeParameters parameters;
    parameters.Mode = PlayMode::Offline;
    // The package is read from the build tree, so it has to be built before the bench runs.
    parameters.BuiltinDirectory = std::filesystem::path(OSTRAND_BINARY_DIR) / "package";
    std::string error;
    if (!package.Initialize(parameters, &error))
    {
        std::fprintf(stderr, "the package: %s\n", error.c_str());
        std::exit(1);
    }
    system->SetDefaultPackage(package);
    fixture.Engine().Singletons().CreateSingleton<Ostrand::Game::AssetMgr>();
    // The canvas gets its raycaster, a Desktop filling it and an inactive DesktopCache before the
    // stack is initialised with it.
    GameObject& canvas = GameObject::CreateUI("MainCanvas");
    canvas.AddComponent<Canvas>();
    canvas.AddComponent<GraphicRaycaster>();
    GameObject::CreateUI("Desktop", &canvas.GetTransform()).GetRectTransform()->StretchToParent();
    GameObject::CreateUI("DesktopCache", &canvas.GetTransform()).SetActive(false);
    stack = std::make_unique<WindowStack>(fixture.Engine());
    stack->Initialize(canvas);
    Ostrand::Game::RegisterShellWindows();
}

// The mount's undoing, in the order the stack, the singletons and the package depend on each other.
inline void UnmountWindowStack(GameFixture& fixture, const std::filesystem::path& dir,
                               std::unique_ptr<Platform::AssetPackageSystem>& system,
                               std::unique_ptr<Platform::WindowStack>& stack)
{
    stack.reset();
    // Done here and not left to the fixture's destructor, which would run only after the package
    // system is gone.
    fixture.DestroySingletons();
    system.reset();
    std::error_code ec;
    // Runs from the rigs' destructors, so a failed removal is dropped rather than thrown.
    std::filesystem::remove_all(dir, ec);
}

}  // namespace Ostrand::Bench
