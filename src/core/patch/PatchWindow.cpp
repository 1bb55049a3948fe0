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
    const float scale = std::max(std::fabs(a), std::fabs(b));
    return std::fabs(b - a) < std::max(1e-6f * scale, std::numeric_limits<float>::denorm_min() * 8);
}

}  // namespace

void PatchWindow::MessageBox::Create(GameObject& cloneObject)
{
    _cloneObject = &cloneObject;
    _content = FindPart<Text>(cloneObject, "Box/txt_content");
    _btnOK = FindPart<Button>(cloneObject, "Box/btn_ok");
    if (Button* button = _btnOK.Get())
    {
        button->OnClick().AddListener([this] { OnClickYes(); });
    }
}

void PatchWindow::MessageBox::Show(std::string content, std::function<void()> clickOK)
{
    if (Text* text = _content.Get())
    {
        text->SetText(std::move(content));
    }
    _clickOK = std::move(clickOK);
    if (GameObject* box = _cloneObject.Get())
    {
        box->SetActive(true);
        box->GetTransform().SetAsLastSibling();
    }
}

void PatchWindow::MessageBox::Hide()
{
    if (Text* text = _content.Get())
    {
        text->SetText({});
    }
    _clickOK = nullptr;
    if (GameObject* box = _cloneObject.Get())
    {
        box->SetActive(false);
    }
}

bool PatchWindow::MessageBox::ActiveSelf() const
{
    const GameObject* box = _cloneObject.Get();
    return box != nullptr && box->ActiveSelf();
}

std::string PatchWindow::MessageBox::Content() const
{
    const Text* text = _content.Get();
    return text ? text->GetText() : std::string();
}

void PatchWindow::MessageBox::OnClickYes()
{
    // The action may show another box; take it out first.
    std::function<void()> action = std::move(_clickOK);
    _clickOK = nullptr;
    if (action)
    {
        action();
    }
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
        _messageBoxObj = &box->GetGameObject();
    }
    else
    {
        Log::Error("PatchWindow: no MessgeBox");
    }
    _slider = FindPart<Slider>(root, "Panel/Slider");
    _tips = FindPart<Text>(root, "Panel/Tips");
    _version = FindPart<Text>(root, "Panel/Version");
    if (Text* tips = _tips.Get())
    {
        tips->SetText({});
    }
    if (GameObject* box = _messageBoxObj.Get())
    {
        box->SetActive(false);
    }

    using Events = PatchEventDefine;
    _eventGroup.Add<Events::PatchStatesChange>(
        [this](Events::PatchStatesChange&)
        {
            if (Text* tips = _tips.Get())
            {
                tips->SetText(tips->GetText() + ".");
            }
            StopRoutines();
            if (Engine* engine = Engine::Current())
            {
                routines.push_back(engine->Routines().Start(SliderTo(1.0f)));
            }
        });
    _eventGroup.Add<Events::DownloadProgressUpdate>(
        [this](Events::DownloadProgressUpdate& message)
        {
            if (Slider* slider = _slider.Get())
            {
                slider->SetValue(static_cast<float>(message.CurrentDownloadCount) /
                                 static_cast<float>(message.TotalDownloadCount));
            }
            const float currentMB = static_cast<float>(message.CurrentDownloadSizeBytes) / 1048576.0f;
            const float totalMB = static_cast<float>(message.TotalDownloadSizeBytes) / 1048576.0f;
            if (Text* tips = _tips.Get())
            {
                tips->SetText(Format::Composite("{0}/{1} {2}MB/{3}MB", message.CurrentDownloadCount,
                                                message.TotalDownloadCount, Format::Number(currentMB, "F1"),
                                                Format::Number(totalMB, "F1")));
            }
        });
    _eventGroup.Add<Events::CheckVersionFailed>([this](auto&) { ShowQuitBox("版本检测失败，请重启游戏."); });
    _eventGroup.Add<Events::MustUpdateApplication>([this](auto&) { ShowQuitBox("更新失败，请重启游戏."); });
    _eventGroup.Add<Events::InitializeFailed>([this](auto&) { ShowQuitBox("初始化失败，请重启游戏."); });
    _eventGroup.Add<Events::PackageVersionUpdateFailed>([this](auto&)
                                                        { ShowQuitBox("包版本更新失败，请重启游戏."); });
    _eventGroup.Add<Events::PatchManifestUpdateFailed>([this](auto&)
                                                       { ShowQuitBox("清单更新失败，请重启游戏."); });
    _eventGroup.Add<Events::FoundUpdateFiles>([this](auto&) { ShowQuitBox("文件更新失败，请重启游戏."); });
    _eventGroup.Add<Events::WebFileDownloadFailed>([this](auto&)
                                                   { ShowQuitBox("下载文件失败，请重启游戏."); });
}

void PatchWindow::OnDestroy()
{
    _eventGroup.RemoveAll();
    StopRoutines();
}

void PatchWindow::ShowQuitBox(std::string content)
{
    ShowMessageBox(std::move(content), [] { Application::Quit(QuitExitCode); });
}

void PatchWindow::ShowMessageBox(std::string content, std::function<void()> ok)
{
    MessageBox* free = nullptr;
    for (const auto& box : _msgBoxList)
    {
        if (!box->ActiveSelf())
        {
            free = box.get();
            break;
        }
    }
    if (free == nullptr)
    {
        GameObject* templateObject = _messageBoxObj.Get();
        if (templateObject == nullptr)
        {
            Log::Error("PatchWindow: no message box template for \"" + content + "\"");
            return;
        }
        GameObject& copy = GameObject::Instantiate(*templateObject, templateObject->GetTransform().Parent());
        auto box = std::make_unique<MessageBox>();
        box->Create(copy);
        free = box.get();
        _msgBoxList.push_back(std::move(box));
    }
    free->Show(std::move(content), std::move(ok));
}

void PatchWindow::StopRoutines()
{
    if (Engine* engine = Engine::Current())
    {
        for (RoutineHandle handle : routines)
        {
            engine->Routines().Stop(handle);
        }
    }
    routines.clear();
}

Routine PatchWindow::SliderTo(float value)
{
    co_await NextFrame();
    Slider* slider = _slider.Get();
    if (slider == nullptr)
    {
        co_return;
    }
    if (value < slider->Value())
    {
        slider->SetValue(value);
        co_return;
    }
    while (_slider && !Approximately(_slider->Value(), value))
    {
        const float step = std::min(static_cast<float>(Time::DeltaTime()), 1.0f);
        _slider->SetValue(_slider->Value() + (value - _slider->Value()) * step);
        co_await NextFrame();
    }
}

}  // namespace Ostrand::Boot
