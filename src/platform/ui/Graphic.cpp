/*
 * Connects a drawable to what surrounds it: the canvas above, its own rectangle and the layout
 * groups it sits in. Hit tests go to the RectTransform, with the object's current world matrix
 * when the caller passes none. Switching on or off, or a new preferred size, moves nothing at once
 * but marks the layout for a rebuild.
 */
#include "platform/ui/Graphic.h"

#include "platform/GameObject.h"
#include "platform/RectTransform.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/LayoutGroup.h"

namespace Ostrand::Platform
{

Canvas* Graphic::GetCanvas() const
{
    for (const Transform* t = &GetTransform(); t; t = t->Parent())
        if (auto* canvas = t->GetGameObject().GetComponent<Canvas>(); canvas && canvas->Enabled())
            return canvas;
    return nullptr;
}

RectTransform* Graphic::GetRectTransform() const
{
    return GetGameObject().GetRectTransform();
}

bool Graphic::ContainsScreenPoint(Vector2 screen, const ICamera* camera, const Matrix4x4& localToWorld) const
{
    const RectTransform* rect = GetRectTransform();
    return rect && rect->ContainsScreenPoint(screen, camera, localToWorld);
}

bool Graphic::ContainsScreenPoint(Vector2 screen, const ICamera* camera) const
{
    return ContainsScreenPoint(screen, camera, GetTransform().LocalToWorldMatrix());
}

namespace
{

// Zero counts as a preference, so an Image without a sprite, at {0, 0}, still marks the layout.
bool HasPreference(Vector2 size)
{
    return size.x >= 0 || size.y >= 0;
}

}  // namespace

void Graphic::OnEnable()
{
    if (HasPreference(PreferredSize()))
        LayoutRebuilder::MarkLayoutForRebuild(GetTransform());
}

void Graphic::OnDisable()
{
    if (HasPreference(PreferredSize()))
        LayoutRebuilder::MarkLayoutForRebuild(GetTransform());
}

void Graphic::PreferredSizeChanged(Vector2 before)
{
    if (PreferredSize() != before)
        LayoutRebuilder::MarkLayoutForRebuild(GetTransform());
}

}  // namespace Ostrand::Platform
