#pragma once

#include <any>
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/Object.h"
#include "platform/Transform.h"
#include "platform/Vector.h"

namespace Ostrand::Battle
{

class IEffectObjectSource;

// A short-lived battle effect placed at a point or following a transform: it lives Duration
// seconds of frame time (so neither the battle's speed-up nor its pause changes its length), then
// ends and calls its end action, which gives the object back to its pool.
class EffectView : public Platform::Behaviour
{
    OSTRAND_COMPONENT(EffectView)
public:
    // Read during the initialisation only.
    using Params = std::span<const std::any>;

    EffectView();
    // A copy (a template instantiated) has not started.
    EffectView(const EffectView& other);

    float Duration = 1.0f;
    Platform::ObjectRef<Platform::Transform> target;
    float timer = -1.0f;
    std::function<void()> onOver;

    // At a point; a reused effect no longer follows what it followed before.
    void Init(Platform::Vector3 pos, Platform::Vector3 dir, Platform::Vector3 scale, std::function<void()> over,
              Params param);
    void Init(Platform::Transform& follow, Platform::Vector3 dir, Platform::Vector3 scale, std::function<void()> over,
              Params param);
    // The pool the object goes back to when the effect ends, before its end action runs; kept in
    // the effect so the end needs no handler of its own. Cleared when it has gone back.
    void ReturnTo(IEffectObjectSource* pool, const std::string& path);
    // Ends the effect at once; a second call does nothing.
    void Over();
    bool IsPlaying() const { return timer >= 0.0f; }

    void Update() override;

protected:
    virtual void OnInit(Platform::Vector3 pos, Platform::Vector3 dir, Platform::Vector3 scale, Params param);
    virtual void OnUpdate();
    virtual void OnOver() {}
    // Back to the template's turn and scale before an initialisation applies its own.
    void RestoreTemplate();

private:
    void Finish();
    IEffectObjectSource* m_Pool = nullptr;
    std::string m_PoolPath;
    // The template's own turn and scale, which a zero direction or scale keeps (a reused effect
    // was turned and scaled by its last use).
    bool m_TemplateKnown = false;
    Platform::Vector3 m_TemplateTurn;
    Platform::Vector3 m_TemplateScale;
};

// Ends the effects playing directly under `parent` (the hit flashes on a figure), so they go back to
// their pools instead of waiting, frozen, for the parent's next use. Last child first: an effect that
// ends leaves the parent's children, and one its end action adds is not reached.
void EndEffectsUnder(Platform::Transform& parent);

// A falling meteor: its ball and shadow are parts of the template that animate on their own.
class EffectMeteor final : public EffectView
{
    OSTRAND_COMPONENT(EffectMeteor)
public:
    Platform::ObjectRef<Platform::Transform> Ball;
    Platform::ObjectRef<Platform::Transform> Shadow;

    void OnCloned(const Platform::CloneMap& map) override;

protected:
    void OnInit(Platform::Vector3 pos, Platform::Vector3 dir, Platform::Vector3 scale, Params param) override;
};

// A lightning bolt: always turned along its direction, its first child stretched to the bolt's length
// (the first parameter, a float in position units).
class EffectBulletLightening final : public EffectView
{
    OSTRAND_COMPONENT(EffectBulletLightening)
protected:
    void OnInit(Platform::Vector3 pos, Platform::Vector3 dir, Platform::Vector3 scale, Params param) override;
};

}  // namespace Ostrand::Battle
