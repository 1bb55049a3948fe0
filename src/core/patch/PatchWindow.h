#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/EventBus.h"
#include "platform/Object.h"
#include "platform/Routine.h"

namespace Ostrand::Platform
{
class Button;
class GameObject;
class Slider;
class Text;
}  // namespace Ostrand::Platform

namespace Ostrand::Boot
{

// The hot-update window: progress slider, tips text and the message boxes of its failures, whose
// only button quits the application.
class PatchWindow final : public Platform::Behaviour
{
public:
    // Exit code of a run ended by a message box's button.
    static constexpr int QuitExitCode = 3;
    // The component kind in the window's layout.
    static constexpr const char* LayoutKind = "PatchWindow";

    class MessageBox
    {
    public:
        // Binds the parts of a copy of the box template.
        void Create(Platform::GameObject& cloneObject);
        void Show(std::string content, std::function<void()> clickOK);
        void Hide();
        bool ActiveSelf() const;
        // Presses the button: runs the action, then hides the box.
        void OnClickYes();

        Platform::GameObject* Object() const { return m_CloneObject.Get(); }
        std::string Content() const;
        Platform::Button* ButtonOK() const { return m_BtnOk.Get(); }

    private:
        Platform::ObjectRef<Platform::GameObject> m_CloneObject;
        Platform::ObjectRef<Platform::Text> m_Content;
        Platform::ObjectRef<Platform::Button> m_BtnOk;
        std::function<void()> m_ClickOk;
    };

    PatchWindow() = default;
    std::unique_ptr<Platform::Component> CloneComponent() const override
    {
        return std::make_unique<PatchWindow>();
    }

    // Makes the component known to layout files; call before the window is loaded.
    static void RegisterLayoutKind();

    void Awake() override;
    void OnDestroy() override;

    void ShowMessageBox(std::string content, std::function<void()> ok);

    const std::vector<std::unique_ptr<MessageBox>>& MessageBoxes() const { return m_MsgBoxList; }
    Platform::Slider* ProgressSlider() const { return m_Slider.Get(); }
    Platform::Text* Tips() const { return m_Tips.Get(); }

private:
    void ShowQuitBox(std::string content);
    void StopRoutines();
    Platform::Routine SliderTo(float value);

    Platform::ListenerGroup m_EventGroup;
    std::vector<std::unique_ptr<MessageBox>> m_MsgBoxList;
    Platform::ObjectRef<Platform::GameObject> m_MessageBoxObj;
    Platform::ObjectRef<Platform::Slider> m_Slider;
    Platform::ObjectRef<Platform::Text> m_Tips;
    Platform::ObjectRef<Platform::Text> m_Version;
    Platform::RoutineHandle m_SliderCo;
    std::vector<Platform::RoutineHandle> m_Routines;
};

}  // namespace Ostrand::Boot
