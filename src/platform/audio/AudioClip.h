#pragma once

#include <memory>
#include <string>

namespace Ostrand::Platform
{

// A loaded sound: its asset path and length. Nothing is decoded; a length of 0 (unknown) makes a
// one-shot end at its first step.
struct AudioClip
{
    std::string Path;
    double Length = 0;  // seconds
};

using AudioClipPtr = std::shared_ptr<const AudioClip>;

}  // namespace Ostrand::Platform
