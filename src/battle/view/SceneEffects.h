#pragma once

#include "battle/BattleSceneLayer.h"
#include "platform/Component.h"
#include "platform/Object.h"

namespace Ostrand::Platform
{
class GameObject;
class SkeletonComponent;
}  // namespace Ostrand::Platform

namespace Ostrand::Battle
{

// Fades a skeleton in, plays its "skill" once and fades it out, each time its object is enabled.
// The fades run at the battle's speed at the moment they start.
class ReaperEffect final : public Platform::Behaviour
{
    OSTRAND_COMPONENT(ReaperEffect)
public:
    Platform::ObjectRef<Platform::SkeletonComponent> Anim;
    Platform::ObjectRef<Platform::GameObject> ShowEff;
    float FadeTime = 0.15f;

    void OnCloned(const Platform::CloneMap& map) override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Fade(float from, float to, bool fadeIn);
    void OnTrackComplete();
    unsigned m_Showing = 0;  // bumped at each enabling and disabling: late call-backs do nothing
};

// Shows and hides its target by turns: shown a time drawn once per enabling, hidden HideTime.
class GapShow final : public Platform::Behaviour
{
    OSTRAND_COMPONENT(GapShow)
public:
    GapShow();

    Platform::ObjectRef<Platform::GameObject> Target;
    float ShowTimeMin = 1.0f;
    float ShowTimeMax = 1.0f;
    float HideTime = 1.0f;
    float showTime = 0.0f;
    float timer = 0.0f;

    void OnCloned(const Platform::CloneMap& map) override;
    void OnEnable() override;
    void Update() override;
};

// On every scene-item template: the item's width (position units) and, once placed, its centre and
// the path it came from, as the parallax layers keep them.
class SceneObjInfoView final : public Platform::Behaviour
{
    OSTRAND_COMPONENT(SceneObjInfoView)
public:
    SceneObjInfo Info;
};

}  // namespace Ostrand::Battle
