/*
 * Plays a pooled effect for a set time, with m_Timer as its state: below zero it is idle, from
 * zero up it is playing. Init starts it, and Update counts and finally calls the callback and
 * hands the object back under Path. Awake gathers the parts that SetColor tints later.
 */
#include "ui/shell/UIEffectView.h"

#include "core/assets/AssetMgr.h"
#include "platform/GameObject.h"
#include "platform/Time.h"
#include "platform/render/ParticleSystem.h"
#include "platform/ui/Image.h"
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
                // Zero is accepted and ends the effect on the first update after Init. Without the
                // property, Duration keeps its default of 1 second.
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

// Calling this during play restarts the time and replaces the earlier callback, which is then
// never called.
void UIEffectView::Init(std::string path, std::function<void()> over)
{
    Path = std::move(path);
    m_OnOver = std::move(over);
    m_Timer = 0;
}

void UIEffectView::Awake()
{
    // Parts switched off in the template are tinted too when they show later.
    for (ParticleSystem* particles : GetGameObject().GetComponentsInChildren<ParticleSystem>(true))
    {
        m_Particles.emplace_back(particles);
    }
    for (Image* image : GetGameObject().GetComponentsInChildren<Image>(true))
    {
        m_Images.emplace_back(image);
    }
}

void UIEffectView::SetColor(Color color)
{
    for (const auto& image : m_Images)
    {
        // A part may have been destroyed since Awake; its reference then gives null and is
        // skipped.
        if (Image* live = image.Get())
        {
            live->SetColor(color);
        }
    }
    for (const auto& particles : m_Particles)
    {
        if (ParticleSystem* live = particles.Get())
        {
            live->StartColor = color;
        }
    }
}

void UIEffectView::Update()
{
    if (m_Timer < 0)
    {
        return;
    }
    // The test comes before the addition, so the end falls one update after the time is reached.
    // With a Duration of 1 and frames of 0.25 s, the fourth update reaches 1 and the fifth
    // finishes.
    if (m_Timer < Duration)
    {
        m_Timer += static_cast<float>(Time::DeltaTime());
        return;
    }
    // Idle before the callback runs, so IsPlaying is already false inside it.
    m_Timer = -1;
    auto over = std::move(m_OnOver);
    m_OnOver = nullptr;
    if (over)
    {
        over();
    }
    if (auto* assets = Game::AssetMgr::Instance())
    {
        // Comes last, so the callback still runs while the effect is out of the pool.
        assets->ReturnSceneObject(Path, &GetGameObject());
    }
}

}  // namespace Ostrand::UI
