#pragma once

// Stand-in for the UI shell's effect view until that subsystem is built: the part the asset cache
// relies on (Init on every reuse, the duration from the layout, the return to its pool).

#include "core/assets/UIEffect.h"
#include "platform/Component.h"

#include <functional>
#include <string>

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

    void Update() override;

private:
    float m_Timer = -1.0f;
    std::function<void()> m_OnOver;
};

}  // namespace Ostrand::UI
