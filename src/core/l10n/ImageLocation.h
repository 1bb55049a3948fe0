#pragma once

#include <string>

#include "platform/Component.h"

namespace Ostrand::Game
{

// Remembers the asset path last requested for an image's override sprite, so a sprite load that
// completes after a newer request does not overwrite it.
class ImageLocation : public Platform::Component
{
    OSTRAND_COMPONENT(ImageLocation)
public:
    std::string LocationUrl;
};

}  // namespace Ostrand::Game
