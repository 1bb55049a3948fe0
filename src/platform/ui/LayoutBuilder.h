#pragma once

#include "platform/ui/Binding.h"

#include <string>

namespace Ostrand::Platform
{

class Transform;

// Builds a layout from a holder's declaration: a root stretched over its parent, carrying the
// binding list, and one node per binding. The first field, when it is a control, is the root
// itself (the panel); every other binding is a child named after its field ("<name>_<i>" in
// lists), tiled over the root in a grid so no two controls overlap. A nested holder's node is
// built the same way from its own declaration, inside its tile.
class LayoutBuilder
{
public:
    static GameObject& Build(const BindingDeclaration& declaration, std::string rootName, Transform* parent);
    template <class H>
    static GameObject& Build(std::string rootName, Transform* parent)
    {
        return Build(DeclarationOf<H>(), std::move(rootName), parent);
    }

private:
    static void Fill(GameObject& root, const BindingDeclaration& declaration);
};

}  // namespace Ostrand::Platform
