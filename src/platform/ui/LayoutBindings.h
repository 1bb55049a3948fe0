#pragma once

#include "platform/Component.h"
#include "platform/GameObject.h"

#include <vector>

namespace Ostrand::Platform
{

// The ordered binding list on a layout's root (and on every nested holder's root): the nodes a
// binding holder takes its fields from, by position.
class LayoutBindings : public Component
{
    OSTRAND_COMPONENT(LayoutBindings)
public:
    std::vector<ObjectRef<GameObject>> Nodes;

    void OnCloned(const CloneMap& map) override
    {
        for (auto& node : Nodes)
            node = map.Remap(node);
    }
};

}  // namespace Ostrand::Platform
