#pragma once

#include "platform/Rect.h"
#include "platform/ui/Binding.h"

#include <string>

namespace Ostrand::Platform
{

class Transform;

// Builds a layout from a holder's declaration: a root stretched over its parent, carrying the
// binding list, and one node per binding. The first field, when it is a control, is the root
// itself (the panel: a picture there covers the whole root, as a popup's mask does); every other
// binding is a child named after its field ("<name>_<i>" in lists), tiled in a grid. Each layout
// (by root name) tiles inside a region of the root of its own, so the controls of different
// windows never overlap and a tap reaches the control it aims at unless a window above covers
// the screen on purpose. Regions are handed out by layout name in first-use order; past the
// grid's count they are shared again. A nested holder's node is built the same way inside its
// tile.
class LayoutBuilder
{
public:
    static GameObject& Build(const BindingDeclaration& declaration, std::string rootName, Transform* parent);
    template <class H>
    static GameObject& Build(std::string rootName, Transform* parent)
    {
        return Build(DeclarationOf<H>(), std::move(rootName), parent);
    }

    // The regions: a grid of this many columns and rows over the root.
    static constexpr int RegionColumns = 10;
    static constexpr int RegionRows = 19;
    // Hands the regions out afresh, as in a new process: a test that opens windows must not find
    // its layouts sharing a region because earlier tests used up the grid.
    static void ForgetRegions();

private:
    static int RegionOf(const std::string& rootName);
    static void Fill(GameObject& root, const BindingDeclaration& declaration, Rect area);
};

}  // namespace Ostrand::Platform
