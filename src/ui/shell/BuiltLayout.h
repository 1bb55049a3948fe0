#pragma once

// A layout built from a holder's declaration lays every control out flat, in tiles. A window that
// needs a tree (parts hidden with their group, a backdrop over the screen) arranges its nodes once
// in its create hook; a layout file brings its own tree.

#include "platform/Component.h"
#include "platform/RectTransform.h"
#include "platform/Transform.h"
#include "platform/Vector.h"

namespace Ostrand::UI::BuiltLayout
{

// Moves `node` under `parent`, over the part of it between the anchors `min` and `max`.
inline void Nest(Platform::Component& node, Platform::Component& parent, Platform::Vector2 min, Platform::Vector2 max)
{
    node.GetTransform().SetParent(&parent.GetTransform(), false);
    if (Platform::RectTransform* rect = node.GetGameObject().GetRectTransform())
    {
        rect->SetAnchorMin(min);
        rect->SetAnchorMax(max);
        rect->SetSizeDelta({0, 0});
        rect->SetAnchoredPosition({0, 0});
    }
}

inline void Stretch(Platform::Component& node, Platform::Component& parent)
{
    Nest(node, parent, {0, 0}, {1, 1});
}

// Whether `node` still lies straight under `root`, as the builder put it.
inline bool IsFlat(const Platform::Component& node, const Platform::Component& root)
{
    return node.GetTransform().Parent() == &root.GetTransform();
}

}  // namespace Ostrand::UI::BuiltLayout
