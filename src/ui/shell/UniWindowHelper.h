#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/TypeName.h"
#include "platform/Vector.h"
#include "platform/ui/UserData.h"
#include "platform/ui/WindowStack.h"

namespace Ostrand::Platform
{
class Transform;
class UIWindow;
}  // namespace Ostrand::Platform

namespace Cfg::Global
{
struct CfgProps;
}

namespace Ostrand::UI
{

// The one way the windows open, find, animate and close one another, over the current window stack.
// Windows are named by their full type name ("Ostrand.UI.UIMain").
class UniWindowHelper
{
public:
    static constexpr const char* LayoutRoot = "Assets/Res/Prefabs/UI/";
    static constexpr const char* MainTabName = "Ostrand.UI.UIMainTab";
    static constexpr float AnimSmallScale = 0.7f;
    static constexpr double AnimDuration = 0.25;

    // Opens the window with the user data (reusing an open or cached instance, else loading its
    // layout from the path rule). Null, logged, when there is no window stack; a class the stack does
    // not know fails the operation, logged, and nothing opens.
    template <class T>
    static std::shared_ptr<Platform::OpenWindowOperation> OpenWindowAsync(Platform::UserData userDatas = {})
    {
        Platform::WindowStack* stack = Stack("OpenWindowAsync");
        return stack ? stack->OpenWindowAsync<T>(std::move(userDatas), LayoutPath(Platform::TypeName<T>()))
                     : nullptr;
    }
    static std::shared_ptr<Platform::OpenWindowOperation> OpenWindowAsync(const std::string& windowName,
                                                                         Platform::UserData userDatas = {});

    // Nothing happens when the window is not open.
    template <class T>
    static void CloseWindow()
    {
        CloseWindow(Platform::TypeName<T>());
    }
    static void CloseWindow(const std::string& windowName);

    template <class T>
    static T* GetWindow()
    {
        Platform::WindowStack* stack = Platform::WindowStack::Current();
        return stack ? stack->GetWindow<T>() : nullptr;
    }
    template <class T>
    static bool HasWindow()
    {
        return HasWindow(Platform::TypeName<T>());
    }
    static bool HasWindow(const std::string& windowName);

    // The layout path of a window: the override for its type when there is one, else
    // "Assets/Res/Prefabs/UI/<Short>/<Short>.prefab".
    static std::string LayoutPath(const std::string& windowName);
    // Overrides by full type name; empty, and nothing in the game adds to it.
    static std::map<std::string, std::string>& LayoutPaths();
    // The stack's layout source over a file reader (the asset package): a file read at a path is the
    // window's layout, bound against its holder; the one-node files the asset tool writes for
    // assets not made yet count as absent, so the layout is built from the holder's declaration.
    using FileReader = std::function<std::optional<std::string>(const std::string& path)>;
    static Platform::WindowStack::LayoutSource LayoutSource(FileReader reader);
    // A file of one node with neither children nor bindings.
    static bool IsPlaceholderLayout(std::string_view text);

    // Whether the named window is open and on top (UIWindowHost::CheckTopWindowName).
    static bool CheckTopWindowName(const std::string& windowName);
    // Closes the top windows above the tab bar, then asks the tab bar to close its tab pages. Nothing
    // while the tab bar is not open.
    static void BackToMain();

    // The pop animation: scale 0.7 to 1 (opening, back-out) or 1 to 0.7 (closing, back-in) in 0.25 s,
    // then `onOver`. Tweens already running on the transform are killed, uncompleted.
    static void PlayWindowAnim(bool open, Platform::Transform* transform, std::function<void()> onOver = {});

    // The main camera's culling mask: 548 for the normal UI, 772 for the market mini-game.
    static void SwitchUICullingMask(bool isNormal);
    // Activates or deactivates the panel of every open window not named in the list.
    static void SwitchWindowActive(bool active, const std::vector<std::string>& exceptedWindows);

    // Opens the information window that fits the prop, for that world position.
    static void ShowResTips(int id, Platform::Vector3 position);
    // The view-only information window of a weapon, armor, skill or pet prop (a row its table lacks
    // is logged); false for a prop of any other kind, for which nothing is opened.
    static bool OpenPropInfo(const Cfg::Global::CfgProps& props);

    // A child a window reads by path; null, logged, when the layout lacks it.
    static Platform::Transform* FindChild(const Platform::UIWindow& window, std::string_view path);

private:
    static Platform::WindowStack* Stack(const char* call);
};

}  // namespace Ostrand::UI
