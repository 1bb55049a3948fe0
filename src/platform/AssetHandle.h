#pragma once

#include "platform/Asset.h"
#include "platform/AssetPackageOperations.h"

#include <memory>
#include <string>

namespace Ostrand::Platform
{

class GameObject;
class Transform;

// The load of one asset by path: an operation (status, error, completion callbacks, awaitable) that
// keeps the loaded asset until released. A release before the load finished makes it fail as
// released; completion callbacks still run, so nothing waits forever.
class AssetHandle final : public PackageOperation
{
public:
    AssetHandle(const std::shared_ptr<AssetPackage>& package, std::string path, AssetKind kind)
        : PackageOperation(package), path(std::move(path)), kind(kind)
    {
    }

    const std::string& AssetPath() const { return path; }
    AssetKind Kind() const { return kind; }
    // False once released.
    bool IsValid() const { return !released; }

    const std::shared_ptr<Asset>& AssetObject() const { return asset; }
    template <class T>
    std::shared_ptr<T> GetAsset() const
    {
        return asset && asset->Kind() == T::StaticKind ? std::static_pointer_cast<T>(asset) : nullptr;
    }

    // A new scene object made from the loaded template under `parent`, through the package system's
    // instantiate hook; nullptr (logged) when there is no template or no hook.
    GameObject* InstantiateSync(Transform* parent = nullptr);

    // Drops this handle's hold on the asset.
    void Release();

protected:
    void OnUpdate() override;

private:
    std::string path;
    AssetKind kind;
    std::shared_ptr<Asset> asset;
    bool released = false;
};

}  // namespace Ostrand::Platform
