#pragma once

#include "platform/Component.h"

namespace Ostrand::Platform
{

// Sizes a child of a layout group asks for; a negative value means "no preference".
class LayoutElement : public Behaviour
{
    OSTRAND_COMPONENT(LayoutElement)
public:
    bool IgnoreLayout = false;
    float MinWidth = -1;
    float MinHeight = -1;
    float PreferredWidth = -1;
    float PreferredHeight = -1;
    float FlexibleWidth = -1;
    float FlexibleHeight = -1;

    // Switching the element on or off re-lays the group above; settings edited in place while it
    // is on are announced with LayoutRebuilder::MarkLayoutForRebuild.
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Ostrand::Platform
