/*
 * Sends window opens, closes and queries to whichever window stack is current, looked up afresh on
 * each call, so no stack is held between calls. An open pairs the window's name with a layout
 * path; the layout source reads a file at such a path and reports a placeholder as absent. Prop
 * tips add a step in front: the prop's type picks an information window, the leader card or the
 * small tooltip. The only state kept here is the map of path overrides.
 */
#include "ui/shell/UniWindowHelper.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "config/battle/CfgSkill.h"
#include "config/gear/CfgArmor.h"
#include "config/gear/CfgWeapon.h"
#include "config/global/CfgProps.h"
#include "config/pet/CfgPet.h"
#include "core/events/UIControlEvents.h"
#include "core/window/UIWindowHost.h"
#include "platform/GameObject.h"
#include "platform/ICamera.h"
#include "platform/Log.h"
#include "platform/RectTransform.h"
#include "platform/render/Camera.h"
#include "platform/tween/Tweens.h"
#include "ui/growth/UISkillInfo.h"
#include "ui/hero/UIEquipmentInfo.h"
#include "ui/hero/UIPetInfo.h"
#include "ui/shell/UIBoxResTip.h"
#include "ui/shop/UIPassCardLeaderInfo.h"

namespace Ostrand::UI
{

using Platform::Log;
using Platform::UserData;
using Platform::WindowStack;

// The calls that open windows come through here, so that a missing stack is logged under the
// caller's name. Closes and queries ask WindowStack::Current() themselves and silently treat no
// stack as nothing open.
Platform::WindowStack* UniWindowHelper::Stack(const char* call)
{
    WindowStack* stack = WindowStack::Current();
    if (stack == nullptr)
    {
        Log::Error(std::string("UniWindowHelper.") + call + ": there is no window stack");
    }
    return stack;
}

std::shared_ptr<Platform::OpenWindowOperation> UniWindowHelper::OpenWindowAsync(const std::string& windowName,
                                                                               Platform::UserData userDatas)
{
    WindowStack* stack = Stack("OpenWindowAsync");
    return stack ? stack->OpenWindowAsync(windowName, std::move(userDatas), LayoutPath(windowName)) : nullptr;
}

void UniWindowHelper::CloseWindow(const std::string& windowName)
{
    if (WindowStack* stack = WindowStack::Current())
    {
        stack->CloseWindow(windowName);
    }
}

bool UniWindowHelper::HasWindow(const std::string& windowName)
{
    WindowStack* stack = WindowStack::Current();
    return stack != nullptr && stack->HasWindow(windowName);
}

std::map<std::string, std::string>& UniWindowHelper::LayoutPaths()
{
    // Built on first use and shared by reference. The path is worked out when a window is opened,
    // so an override must be in the map before that open.
    static std::map<std::string, std::string> paths;
    return paths;
}

std::string UniWindowHelper::LayoutPath(const std::string& windowName)
{
    const auto& paths = LayoutPaths();
    if (auto it = paths.find(windowName); it != paths.end())
    {
        return it->second;
    }
    // For "Ostrand.UI.UIMain" this is "UIMain", giving
    // "Assets/Res/Prefabs/UI/UIMain/UIMain.prefab". A name without a dot is kept whole: rfind
    // gives npos, and npos + 1 wraps to 0.
    const std::string shortName = windowName.substr(windowName.rfind('.') + 1);
    return LayoutRoot + shortName + "/" + shortName + ".prefab";
}

bool UniWindowHelper::IsPlaceholderLayout(std::string_view text)
{
    // Exceptions are off, so malformed text yields a discarded value, which fails the object test
    // below instead of throwing.
    const nlohmann::json node = nlohmann::json::parse(text, nullptr, false);
    if (!node.is_object())
    {
        return false;  // not a layout at all: the layout reader reports it
    }
    // A missing "children" key and an empty list count the same. The mere presence of "bindings"
    // makes the file a real layout, even if that value is empty.
    const auto children = node.find("children");
    return !node.contains("bindings") && (children == node.end() || children->empty());
}

Platform::WindowStack::LayoutSource UniWindowHelper::LayoutSource(FileReader reader)
{
    // The reader is moved into the closure, so the returned source can outlive this call.
    return [reader = std::move(reader)](const std::string& location) -> std::optional<std::string>
    {
        // Calling an empty std::function would throw, so a source made without a reader reports
        // every layout as absent.
        if (location.empty() || !reader)
        {
            return std::nullopt;
        }
        std::optional<std::string> text = reader(location);
        if (text && IsPlaceholderLayout(*text))
        {
            return std::nullopt;
        }
        return text;
    };
}

bool UniWindowHelper::CheckTopWindowName(const std::string& windowName)
{
    const WindowStack* stack = WindowStack::Current();
    return stack != nullptr && Game::StackWindowHost::CheckTopWindowName(*stack, windowName);
}

void UniWindowHelper::BackToMain()
{
    WindowStack* stack = WindowStack::Current();
    if (stack == nullptr || !stack->HasWindow(MainTabName))
    {
        // Without the tab bar there is nothing to stop at, and the loop would close every window
        // it could reach.
        return;
    }
    // Each pass closes one window; a close hook that opens another must not hold this loop forever.
    for (std::size_t guard = stack->Windows().size() + 8; guard > 0 && !CheckTopWindowName(MainTabName); --guard)
    {
        // The top is looked up again on each pass, because a close hook may have changed the
        // stack. With three windows open at the start, the guard allows at most eleven passes.
        Platform::UIWindow* top = Game::StackWindowHost::TopCandidate(*stack, false);
        // The loop condition and this lookup are separate tests, so the name is compared again to
        // keep the tab bar itself from being closed.
        if (top == nullptr || top->WindowName() == MainTabName)
        {
            break;
        }
        stack->CloseWindow(top->WindowName());
    }
    // Sent however the loop ended, also when nothing had to be closed.
    Game::OpenMainTabUIEvent::SendEventMessage(-1, -1, std::any{});
}

void UniWindowHelper::PlayWindowAnim(bool open, Platform::Transform* transform, std::function<void()> onOver)
{
    if (transform == nullptr)
    {
        // onOver is not called in this case, so a caller must not rely on it when it passes null.
        return;
    }
    const Platform::Vector3 small{AnimSmallScale, AnimSmallScale, AnimSmallScale};
    const Platform::Vector3 full = Platform::Vector3::One();
    transform->SetLocalScale(open ? small : full);
    // Older tweens go before the new one is made, so the kill can't hit it. They must not be
    // completed: that would move the transform to their end scale, over the start scale just set.
    Platform::TweenEngine::Current().Kill(Platform::TweenId(static_cast<const void*>(transform)), false);
    auto tween = Platform::Tweens::Scale(*transform, open ? full : small, AnimDuration);
    tween->SetEase(open ? Platform::Ease::OutBack : Platform::Ease::InBack);
    if (onOver)
    {
        tween->OnComplete(std::move(onOver));
    }
}

void UniWindowHelper::SwitchUICullingMask(bool isNormal)
{
    Game::StackWindowHost::SetMainCullingMask(isNormal);
}

void UniWindowHelper::SwitchWindowActive(bool active, const std::vector<std::string>& exceptedWindows)
{
    WindowStack* stack = WindowStack::Current();
    if (stack == nullptr)
    {
        return;
    }
    for (Platform::UIWindow* window : stack->Windows())
    {
        // Windows without a panel are skipped. The exceptions are matched by exact full type name,
        // so a short name such as "UIMain" would not exempt its window.
        Platform::GameObject* panel = window->Panel();
        if (panel != nullptr &&
            std::find(exceptedWindows.begin(), exceptedWindows.end(), window->WindowName()) == exceptedWindows.end())
        {
            panel->SetActive(active);
        }
    }
}

namespace
{

// The row an information window shows; a prop naming a row its table lacks is logged.
template <class Table>
const typename Table::RecordType* InfoRow(const Cfg::Global::CfgProps& props, const char* table)
{
    // The key is the prop's Index, not its Id: a prop with Id 5 and Index 12 looks for row 12. A
    // table with no instance is logged just like a missing row.
    Table* rows = Table::Instance();
    const auto* row = rows ? rows->GetOrDefault(props.Index) : nullptr;
    if (row == nullptr)
    {
        Log::Error("ShowResTips: props " + std::to_string(props.Id) + " names row " + std::to_string(props.Index) +
                   " that " + table + " lacks");
    }
    return row;
}

template <class Window, class Table>
void OpenInfo(const Cfg::Global::CfgProps& props, const char* table)
{
    if (const auto* row = InfoRow<Table>(props, table))
    {
        // The row is passed as a pointer, so it must stay valid for as long as the window reads
        // it.
        UniWindowHelper::OpenWindowAsync<Window>(UserData{row, true});
    }
}

}  // namespace

void UniWindowHelper::ShowResTips(int id, Platform::Vector3 position)
{
    using Cfg::PropsType;
    auto* table = Cfg::Global::TbProps::Instance();
    const Cfg::Global::CfgProps* props = table ? table->GetOrDefault(id) : nullptr;
    if (props == nullptr)
    {
        Log::Error("ShowResTips: props " + std::to_string(id) + " is not in TbProps");
        return;
    }
    // True also covers a prop whose row was missing and logged, so such a prop doesn't fall back
    // to the tooltip.
    if (OpenPropInfo(*props))
    {
        return;
    }
    if (props->Type == PropsType::Leader)
    {
        OpenWindowAsync<UIPassCardLeaderInfo>(UserData{props->Index});
        return;
    }
    WindowStack* stack = Stack("ShowResTips");
    if (stack == nullptr)
    {
        return;
    }
    // The tooltip sits in the desktop's space, at the point of the screen where the prop was shown.
    Platform::Vector2 local{};
    const Platform::Camera* camera = Platform::Camera::Main();
    if (Platform::GameObject* desktop = stack->Desktop())
    {
        if (const Platform::RectTransform* rect = desktop->GetRectTransform())
        {
            // World to screen, then screen to the desktop's local space, both with the same
            // camera. If the second step gives no point, or there is no desktop rect, the tooltip
            // gets the default position.
            const Platform::Vector2 screen = Platform::WorldToScreenPoint(camera, position);
            local = rect->ScreenPointToLocalPoint(screen, camera).value_or(Platform::Vector2{});
        }
    }
    OpenWindowAsync<UIBoxResTip>(UserData{local, props});
}

// The result tells whether the type is handled here, not whether a window opened. Weapons and
// armor share one window but hand it rows of different tables. Leader props fall to the default
// case, and ShowResTips opens their card itself.
bool UniWindowHelper::OpenPropInfo(const Cfg::Global::CfgProps& props)
{
    using Cfg::PropsType;
    switch (props.Type)
    {
        case PropsType::Weapon:
            OpenInfo<UIEquipmentInfo, Cfg::Gear::TbWeapon>(props, "TbWeapon");
            return true;
        case PropsType::Armor:
            OpenInfo<UIEquipmentInfo, Cfg::Gear::TbArmor>(props, "TbArmor");
            return true;
        case PropsType::Skill:
            OpenInfo<UISkillInfo, Cfg::Battle::TbSkill>(props, "TbSkill");
            return true;
        case PropsType::Pet:
            OpenInfo<UIPetInfo, Cfg::Pet::TbPet>(props, "TbPet");
            return true;
        default:
            return false;
    }
}

Platform::Transform* UniWindowHelper::FindChild(const Platform::UIWindow& window, std::string_view path)
{
    Platform::GameObject* panel = window.Panel();
    // A window without a panel is reported the same way as a missing child.
    Platform::Transform* child = panel ? panel->GetTransform().Find(path) : nullptr;
    if (child == nullptr)
    {
        Log::Error(window.WindowName() + ": the layout has no child \"" + std::string(path) + "\"");
    }
    return child;
}

}  // namespace Ostrand::UI
