/*
 * Resolves the current package system's default package and starts the load there; a missing
 * system and a missing package end alike, with an error log and a null handle that callers must
 * check.
 */
#include "core/assets/DefaultPackageLoad.h"

#include "platform/AssetHandle.h"
#include "platform/AssetPackage.h"
#include "platform/AssetPackageSystem.h"
#include "platform/Log.h"

namespace Ostrand::Game
{

using namespace Platform;

std::shared_ptr<AssetHandle> LoadFromDefaultPackage(const std::string& path, AssetKind kind)
{
    AssetPackageSystem* system = AssetPackageSystem::Current();
    AssetPackage* package = system ? system->DefaultPackage() : nullptr;
    if (package == nullptr)
    {
        Log::Error("No default asset package to load " + path + " from");
        return nullptr;
    }
    return package->LoadAssetAsync(path, kind);
}

}  // namespace Ostrand::Game
