#pragma once

#include "core/assets/UIEffect.h"
#include "platform/Color.h"
#include "platform/Component.h"
#include "platform/Object.h"

#include <functional>
#include <string>
#include <vector>

namespace Ostrand::Platform
{
class Image;
class ParticleSystem;
}  // namespace Ostrand::Platform

namespace Ostrand::UI
{

// On every pooled UI effect: counts its frame time up to Duration, then calls onOver and returns its
// object to the asset cache's pool of Path.
class UIEffectView final : public Platform::Behaviour, public Game::UIEffect
{
    OSTRAND_COMPONENT(UIEffectView)
public:
    UIEffectView();
    UIEffectView(const UIEffectView& other);

    // The layout kind "UIEffectView" with its property "duration" (seconds).
    static void RegisterLayoutKind();

    std::string Path;
    float Duration = 1.0f;

    void Init(std::string path, std::function<void()> onOver) override;
    bool IsPlaying() const { return m_Timer >= 0; }
    // Tints the effect: every image under it and the start colour of its particle systems.
    void SetColor(Platform::Color color);

    // Takes the particle systems and the images of the effect once, when it is made.
    void Awake() override;
    void Update() override;

private:
    std::vector<Platform::ObjectRef<Platform::ParticleSystem>> m_Particles;
    std::vector<Platform::ObjectRef<Platform::Image>> m_Images;
    float m_Timer = -1.0f;
    std::function<void()> m_OnOver;
};

}  // namespace Ostrand::UI
