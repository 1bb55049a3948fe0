#pragma once

#include "platform/Object.h"
#include "platform/TypeName.h"
#include "platform/ui/Binding.h"
#include "platform/ui/UserData.h"

#include <string>

namespace Ostrand::Platform
{

class GameObject;
class WindowStack;

// A screen or popup on the window stack. A window class declares its layer and full-screen flag
// as `static constexpr int Layer` and `static constexpr bool FullScreen`, and its binding holder
// by deriving from UIWindowOf<Comps>. Hooks run on the main thread:
// OnCreate once per instance, after its layout exists and the holder is bound;
// OnOpen on every open (also when already open) with that call's user data;
// OnUpdate every frame while open, hidden or not; OnClose when closed (to the cache);
// OnDestroy when a cached instance is discarded; OnSetVisible when the stack shows or hides it
// under a full-screen window; OnSortDepth when its depth changes.
class UIWindow
{
public:
    virtual ~UIWindow() = default;

    // The full class name, "Ostrand.UI.UIMain": the key of every lookup and notification.
    const std::string& WindowName() const { return m_Name; }
    int WindowLayer() const { return m_Layer; }
    bool FullScreen() const { return m_FullScreen; }
    int Depth() const { return m_Depth; }
    bool Visible() const { return m_Visible; }
    // The layout's root; null until the layout is loaded.
    GameObject* Panel() const { return m_Panel.Get(); }
    // Layout loaded and the create hook run.
    bool IsPrepared() const { return m_Prepared; }
    const Platform::UserData& UserDatas() const { return m_UserData; }
    // The user data in the singular: the first element.
    std::any UserData() const { return m_UserData.First(); }

protected:
    virtual void OnCreate() {}
    virtual void OnOpen() {}
    virtual void OnUpdate() {}
    virtual void OnClose() {}
    virtual void OnDestroy() {}
    virtual void OnSetVisible(bool /*visible*/) {}
    virtual void OnSortDepth(int /*depth*/) {}

    // The holder this window binds over its layout; none for a window without one.
    virtual const BindingDeclaration* Declaration() const { return nullptr; }
    // Binds the holder over the panel; returns the error text, empty on success.
    virtual std::string BindLayout(GameObject& /*panel*/) { return {}; }

private:
    friend class WindowStack;

    std::string m_Name;
    int m_Layer = 0;
    bool m_FullScreen = false;
    int m_Depth = 0;
    bool m_Visible = true;
    bool m_Prepared = false;
    bool m_Open = false;
    ObjectRef<GameObject> m_Panel;
    Platform::UserData m_UserData;
};

// A window with a binding holder `Comps`, bound when its layout loads (before OnCreate).
template <class C>
class UIWindowOf : public UIWindow
{
public:
    using CompsType = C;
    C Comps;

protected:
    const BindingDeclaration* Declaration() const override { return &DeclarationOf<C>(); }
    std::string BindLayout(GameObject& panel) override
    {
        Comps = C{};
        return BindHolder(Comps, panel, WindowName());
    }
};

}  // namespace Ostrand::Platform
