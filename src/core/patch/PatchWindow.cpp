/*
 * Shows the progress of the hot update and turns its failures into message boxes. Awake looks up
 * the parts of the layout and subscribes to the patch events, which from then on drive the slider,
 * the tips text and the boxes. Boxes are copies of one hidden template and are used again once
 * closed. OnDestroy removes the listeners and stops the slider routine, as both use this object.
 */
#include "core/patch/PatchWindow.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/patch/PatchEventDefine.h"
#include "platform/Application.h"
#include "platform/Engine.h"
#include "platform/Format.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Time.h"
#include "platform/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/LayoutJson.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

namespace Ostrand::Boot
{

using namespace Platform;

namespace
{

// Gives null, after logging the path, when either the node or its component is missing. The window
// keeps working without the part, because each use checks for null first.
template <class T>
T* FindPart(GameObject& root, std::string_view path)
{
    Transform* node = root.GetTransform().Find(path);
    T* part = node ? node->GetGameObject().GetComponent<T>() : nullptr;
    if (part == nullptr)
    {
        Log::Error("PatchWindow: no " + std::string(path));
    }
    return part;
}

// As the engine's approximate float comparison.
bool Approximately(float a, float b)
{
    // The tolerance grows with the values: near 1, a gap of 0.0000005 counts as equal and 0.00001
    // does not. The tiny floor lets 0 equal 0, where the relative part is 0 and the strict
    // comparison would fail.
    const float scale = std::max(std::fabs(a), std::fabs(b));
    return std::fabs(b - a) < std::max(1e-6f * scale, std::numeric_limits<float>::denorm_min() * 8);
}

}  // namespace

void PatchWindow::MessageBox::Create(GameObject& cloneObject)
{
    m_CloneObject = &cloneObject;
    m_Content = FindPart<Text>(cloneObject, "Box/txt_content");
    m_BtnOk = FindPart<Button>(cloneObject, "Box/btn_ok");
    if (Button* button = m_BtnOk.Get())
    {
        // The listener keeps `this`, so a MessageBox must not move in memory after Create.
        button->OnClick().AddListener([this] { OnClickYes(); });
    }
}

void PatchWindow::MessageBox::Show(std::string content, std::function<void()> clickOK)
{
    if (Text* text = m_Content.Get())
    {
        text->SetText(std::move(content));
    }
    m_ClickOk = std::move(clickOK);
    if (GameObject* box = m_CloneObject.Get())
    {
        box->SetActive(true);
        // Puts a reused box after its siblings, including boxes opened since it was last shown.
        box->GetTransform().SetAsLastSibling();
    }
}

void PatchWindow::MessageBox::Hide()
{
    if (Text* text = m_Content.Get())
    {
        text->SetText({});
    }
    m_ClickOk = nullptr;
    if (GameObject* box = m_CloneObject.Get())
    {
        box->SetActive(false);
    }
}

bool PatchWindow::MessageBox::ActiveSelf() const
{
    const GameObject* box = m_CloneObject.Get();
    return box != nullptr && box->ActiveSelf();
}

std::string PatchWindow::MessageBox::Content() const
{
    const Text* text = m_Content.Get();
    return text ? text->GetText() : std::string();
}

void PatchWindow::MessageBox::OnClickYes()
{
    // The action may show another box; take it out first.
    std::function<void()> action = std::move(m_ClickOk);
    // A moved-from std::function is left in an unspecified state, so it is emptied explicitly.
    m_ClickOk = nullptr;
    if (action)
    {
        action();
    }
    // Hiding comes after the action. While the action runs this box is still active, so a
    // ShowMessageBox call made by it takes another box, whose text and action this Hide leaves
    // alone.
    Hide();
}

void PatchWindow::RegisterLayoutKind()
{
    LayoutJson::Register<PatchWindow>(LayoutKind);
}

void PatchWindow::Awake()
{
    GameObject& root = GetGameObject();
    if (Transform* box = root.GetTransform().Find("MessgeBox"))
    {
        m_MessageBoxObj = &box->GetGameObject();
    }
    else
    {
        Log::Error("PatchWindow: no MessgeBox");
    }
    m_Slider = FindPart<Slider>(root, "Panel/Slider");
    m_Tips = FindPart<Text>(root, "Panel/Tips");
    m_Version = FindPart<Text>(root, "Panel/Version");
    if (Text* tips = m_Tips.Get())
    {
        tips->SetText({});
    }
    // The template stays hidden; only its copies are ever shown, by MessageBox::Show.
    if (GameObject* box = m_MessageBoxObj.Get())
    {
        box->SetActive(false);
    }

    using Events = PatchEventDefine;
    m_EventGroup.Add<Events::PatchStatesChange>(
        [this](Events::PatchStatesChange&)
        {
            if (Text* tips = m_Tips.Get())
            {
                tips->SetText(tips->GetText() + ".");
            }
            // Stops the previous slide first, so that two routines never pull at the slider
            // together.
            StopRoutines();
            if (Engine* engine = Engine::Current())
            {
                m_Routines.push_back(engine->Routines().Start(SliderTo(1.0f)));
            }
        });
    m_EventGroup.Add<Events::DownloadProgressUpdate>(
        [this](Events::DownloadProgressUpdate& message)
        {
            if (Slider* slider = m_Slider.Get())
            {
                // The casts avoid integer division, which would give 0 until the last file: 3 of 4
                // files gives 0.75.
                slider->SetValue(static_cast<float>(message.CurrentDownloadCount) /
                                 static_cast<float>(message.TotalDownloadCount));
            }
            // 1048576 is 1024 * 1024. With 3 of 10 files and 1572864 of 5242880 bytes the text
            // reads "3/10 1.5MB/5.0MB".
            const float currentMB = static_cast<float>(message.CurrentDownloadSizeBytes) / 1048576.0f;
            const float totalMB = static_cast<float>(message.TotalDownloadSizeBytes) / 1048576.0f;
            if (Text* tips = m_Tips.Get())
            {
                tips->SetText(Format::Composite("{0}/{1} {2}MB/{3}MB", message.CurrentDownloadCount,
                                                message.TotalDownloadCount, Format::Number(currentMB, "F1"),
                                                Format::Number(totalMB, "F1")));
            }
        });
    m_EventGroup.Add<Events::CheckVersionFailed>([this](auto&) { ShowQuitBox("版本检测失败，请重启游戏."); });
    m_EventGroup.Add<Events::MustUpdateApplication>([this](auto&) { ShowQuitBox("更新失败，请重启游戏."); });
    m_EventGroup.Add<Events::InitializeFailed>([this](auto&) { ShowQuitBox("初始化失败，请重启游戏."); });
    m_EventGroup.Add<Events::PackageVersionUpdateFailed>([this](auto&)
                                                         { ShowQuitBox("包版本更新失败，请重启游戏."); });
    m_EventGroup.Add<Events::PatchManifestUpdateFailed>([this](auto&)
                                                        { ShowQuitBox("清单更新失败，请重启游戏."); });
    // Found files are treated like the failures around them: the box's only action is to quit.
    m_EventGroup.Add<Events::FoundUpdateFiles>([this](auto&) { ShowQuitBox("文件更新失败，请重启游戏."); });
    m_EventGroup.Add<Events::WebFileDownloadFailed>([this](auto&)
                                                    { ShowQuitBox("下载文件失败，请重启游戏."); });
}

void PatchWindow::OnDestroy()
{
    m_EventGroup.RemoveAll();
    StopRoutines();
}

void PatchWindow::ShowQuitBox(std::string content)
{
    ShowMessageBox(std::move(content), [] { Application::Quit(QuitExitCode); });
}

// Takes the first box that is not active and copies the template only when all are in use, so
// events arriving together each get their own box.
void PatchWindow::ShowMessageBox(std::string content, std::function<void()> ok)
{
    MessageBox* free = nullptr;
    for (const auto& box : m_MsgBoxList)
    {
        if (!box->ActiveSelf())
        {
            free = box.get();
            break;
        }
    }
    if (free == nullptr)
    {
        GameObject* templateObject = m_MessageBoxObj.Get();
        if (templateObject == nullptr)
        {
            Log::Error("PatchWindow: no message box template for \"" + content + "\"");
            return;
        }
        GameObject& copy = GameObject::Instantiate(*templateObject, templateObject->GetTransform().Parent());
        auto box = std::make_unique<MessageBox>();
        box->Create(copy);
        free = box.get();
        // The list owns the box through a unique_ptr, so growing the list moves only pointers;
        // `free` and the `this` held by the button listener stay valid.
        m_MsgBoxList.push_back(std::move(box));
    }
    free->Show(std::move(content), std::move(ok));
}

void PatchWindow::StopRoutines()
{
    if (Engine* engine = Engine::Current())
    {
        for (RoutineHandle handle : m_Routines)
        {
            engine->Routines().Stop(handle);
        }
    }
    // Cleared even without an engine, so no stale handle is stopped later.
    m_Routines.clear();
}

Routine PatchWindow::SliderTo(float value)
{
    co_await NextFrame();
    // Looked up after the wait, as the slider may have gone in the meantime.
    Slider* slider = m_Slider.Get();
    if (slider == nullptr)
    {
        co_return;
    }
    // Moving down happens at once; only moving up is gradual.
    if (value < slider->Value())
    {
        slider->SetValue(value);
        co_return;
    }
    while (m_Slider && !Approximately(m_Slider->Value(), value))
    {
        // Each frame covers a share of the remaining gap equal to the frame time: from 0 towards 1
        // at 0.02 s per frame, the slider goes to 0.02, then 0.0396. The cap at 1 keeps a frame
        // longer than a second from overshooting the target.
        const float step = std::min(static_cast<float>(Time::DeltaTime()), 1.0f);
        m_Slider->SetValue(m_Slider->Value() + (value - m_Slider->Value()) * step);
        co_await NextFrame();
    }
}

}  // namespace Ostrand::Boot
