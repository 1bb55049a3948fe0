#pragma once

#include "platform/Component.h"

namespace Ostrand::Platform
{

// Fades a subtree (alpha) and gates it: no pointer hits without blocksRaycasts, no interaction
// without interactable. Groups above apply too unless ignoreParentGroups is set.
class CanvasGroup : public Behaviour
{
    OSTRAND_COMPONENT(CanvasGroup)
public:
    float Alpha() const { return m_Alpha; }
    void SetAlpha(float alpha);  // clamped to [0, 1]
    bool Interactable() const { return m_Interactable; }
    void SetInteractable(bool value) { m_Interactable = value; }
    bool BlocksRaycasts() const { return m_BlocksRaycasts; }
    void SetBlocksRaycasts(bool value) { m_BlocksRaycasts = value; }
    bool IgnoreParentGroups() const { return m_IgnoreParentGroups; }
    void SetIgnoreParentGroups(bool value) { m_IgnoreParentGroups = value; }

    // Whether the groups on `object` and above let pointer hits / interaction through.
    static bool AllowsRaycasts(const GameObject& object);
    static bool AllowsInteraction(const GameObject& object);
    // The product of the alphas that apply to `object`.
    static float EffectiveAlpha(const GameObject& object);

private:
    float m_Alpha = 1;
    bool m_Interactable = true;
    bool m_BlocksRaycasts = true;
    bool m_IgnoreParentGroups = false;
};

}  // namespace Ostrand::Platform
