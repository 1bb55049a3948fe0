/*
 * Creates a named UI node under a widget, stretched over it on request, and returns its rectangle.
 */
#include "platform/ui/WidgetBindTraits.h"

namespace Ostrand::Platform::WidgetParts
{

RectTransform& Child(GameObject& node, const char* name, bool stretch)
{
    RectTransform& rect = *GameObject::CreateUI(name, &node.GetTransform()).GetRectTransform();
    if (stretch)
        rect.StretchToParent();
    return rect;
}

}  // namespace Ostrand::Platform::WidgetParts
