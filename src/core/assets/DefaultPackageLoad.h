#pragma once

#include "platform/Asset.h"

#include <memory>
#include <string>

namespace Ostrand::Platform
{
class AssetHandle;
}

namespace Ostrand::Game
{

// Starts an asynchronous load from the default package of the current package system; none (with
// an error log) when there is no such package.
std::shared_ptr<Platform::AssetHandle> LoadFromDefaultPackage(const std::string& path,
                                                              Platform::AssetKind kind);

}  // namespace Ostrand::Game
