#include "ui/shell/UIEffectView.h"

#include "core/assets/AssetMgr.h"
#include "platform/GameObject.h"
#include "platform/StandIn.h"
#include "platform/Time.h"
#include "platform/ui/LayoutJson.h"

namespace Ostrand::UI
{

using namespace Platform;

UIEffectView::UIEffectView()
{
    RequestUpdates();
}

// A copy (a template instantiated) is a new effect: its timer has not started.
UIEffectView::UIEffectView(const UIEffectView& other)
    : Behaviour(other), Path(other.Path), Duration(other.Duration)
{
}

void UIEffectView::RegisterLayoutKind()
{
    LayoutJson::Register(
        "UIEffectView",
        [](GameObject& node, const LayoutJson::Json& json, std::vector<LayoutJson::Link>&, std::string& error)
        {
            auto& view = node.AddComponent<UIEffectView>();
            if (json.contains("duration"))
            {
                if (!json["duration"].is_number() || json["duration"].get<float>() < 0)
                {
                    error = "\"duration\" must be a number of seconds, 0 or more";
                    return false;
                }
                view.Duration = json["duration"].get<float>();
            }
            return true;
        });
}

void UIEffectView::Init(std::string path, std::function<void()> over)
{
    StandIn("UIEffectView");
    Path = std::move(path);
    onOver = std::move(over);
    timer = 0;
}

void UIEffectView::Update()
{
    if (timer < 0)
    {
        return;
    }
    if (timer < Duration)
    {
        timer += static_cast<float>(Time::DeltaTime());
        return;
    }
    timer = -1;
    auto over = std::move(onOver);
    onOver = nullptr;
    if (over)
    {
        over();
    }
    if (auto* assets = Game::AssetMgr::Instance())
    {
        assets->ReturnSceneObject(Path, &GetGameObject());
    }
}

}  // namespace Ostrand::UI
