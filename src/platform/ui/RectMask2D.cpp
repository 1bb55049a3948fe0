/*
 * Accepts a pointer location when it falls inside the object's rectangle; an object without a
 * RectTransform filters nothing out.
 */
#include "platform/ui/RectMask2D.h"

#include "platform/GameObject.h"
#include "platform/RectTransform.h"

namespace Ostrand::Platform
{

bool RectMask2D::IsRaycastLocationValid(Vector2 screen, const ICamera* camera) const
{
    const RectTransform* rect = GetGameObject().GetRectTransform();
    return rect == nullptr || rect->ContainsScreenPoint(screen, camera);
}

}  // namespace Ostrand::Platform
