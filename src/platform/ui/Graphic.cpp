#include "platform/ui/Graphic.h"

#include "platform/GameObject.h"
#include "platform/RectTransform.h"
#include "platform/ui/Canvas.h"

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

}  // namespace Ostrand::Platform
