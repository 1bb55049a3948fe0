/*
 * Works out what the canvas groups on an object and its ancestors allow. ForEachGroup climbs from
 * the object, skips disabled groups and goes no higher than an object with an enabled group that
 * ignores its parents. The three queries give it a visitor that returns false to end the walk.
 * Where no group applies, hits and interaction are allowed and alpha is 1.
 */
#include "platform/ui/CanvasGroup.h"

#include "platform/GameObject.h"

#include <algorithm>

namespace Ostrand::Platform
{

void CanvasGroup::SetAlpha(float alpha)
{
    m_Alpha = std::clamp(alpha, 0.0f, 1.0f);
}

namespace
{

// Calls visit(group) for every enabled group that applies to `object`, nearest first.
template <class F>
void ForEachGroup(const GameObject& object, F&& visit)
{
    for (const Transform* t = &object.GetTransform(); t; t = t->Parent())
    {
        // Most nodes carry no group: the kept lookup answers without a list.
        const GameObject& go = t->GetGameObject();
        if (go.GetComponent<CanvasGroup>() == nullptr)
            continue;
        bool stop = false;
        for (CanvasGroup* group : go.GetComponents<CanvasGroup>())
        {
            if (!group->Enabled())
                continue;
            if (!visit(*group))
                return;
            // Remembered rather than acted on, so the other groups on this object still count.
            stop |= group->IgnoreParentGroups();
        }
        if (stop)
            return;
    }
}

}  // namespace

bool CanvasGroup::AllowsRaycasts(const GameObject& object)
{
    bool allowed = true;
    // The assigned value is also the return value, so the first refusal ends the walk.
    ForEachGroup(object, [&](const CanvasGroup& g) { return allowed = g.BlocksRaycasts(); });
    return allowed;
}

bool CanvasGroup::AllowsInteraction(const GameObject& object)
{
    bool allowed = true;
    ForEachGroup(object, [&](const CanvasGroup& g) { return allowed = g.Interactable(); });
    return allowed;
}

float CanvasGroup::EffectiveAlpha(const GameObject& object)
{
    float alpha = 1;
    ForEachGroup(object, [&](const CanvasGroup& g) {
        // Two groups at 0.5 give 0.25.
        alpha *= g.Alpha();
        return true;
    });
    return alpha;
}

}  // namespace Ostrand::Platform
