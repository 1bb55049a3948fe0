#pragma once

#include "platform/Component.h"
#include "platform/Object.h"
#include "platform/tween/Sequence.h"

namespace Ostrand::Platform
{
class GameObject;
class Transform;
}  // namespace Ostrand::Platform

namespace Ostrand::Battle
{

// A falling press: it drops from Height, squashes and blasts on landing, bounces and falls through.
// It plays each time its object is shown.
class SkillPressItem final : public Platform::Behaviour
{
    OSTRAND_COMPONENT(SkillPressItem)
public:
    Platform::ObjectRef<Platform::Transform> Item;
    Platform::ObjectRef<Platform::Transform> Trail;
    Platform::ObjectRef<Platform::Transform> Shadow;
    Platform::ObjectRef<Platform::GameObject> Blast;
    float Height = 8.0f;
    float BounceHeight = 1.0f;

    SkillPressItem() = default;
    // A copy has no running sequence.
    SkillPressItem(const SkillPressItem& other);

    void OnEnable() override;
    void OnDisable() override;
    void OnCloned(const Platform::CloneMap& map) override;

    const Platform::SequenceHandle& Running() const { return m_Sequence; }

private:
    Platform::SequenceHandle m_Sequence;
};

}  // namespace Ostrand::Battle
