#pragma once

#include "platform/Random.h"

#include <string>

namespace Ostrand::Platform
{

class Guid
{
public:
    Guid() = delete;

    // A new random (version 4) GUID as 36 lower-case characters, 8-4-4-4-12 with hyphens. Drawn
    // from `random`, so a seeded source gives the same texts every run.
    static std::string NewText(Random& random = Random::Global());
};

}  // namespace Ostrand::Platform
