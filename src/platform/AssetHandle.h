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
        : PackageOperation(package), m_Path(std::move(path)), m_Kind(kind)
    {
    }

    const std::string& AssetPath() const { return m_Path; }
    AssetKind Kind() const { return m_Kind; }
    // False once released.
    bool IsValid() const { return !m_Released; }

    const std::shared_ptr<Asset>& AssetObject() const { return m_Asset; }
    template <class T>
    std::shared_ptr<T> GetAsset() const
    {
        return m_Asset && m_Asset->Kind() == T::StaticKind ? std::static_pointer_cast<T>(m_Asset) : nullptr;
    }

    // A new scene object made from the loaded template under `parent`, through the package system's
    // instantiate hook; nullptr (logged) when there is no template or no hook.
    GameObject* InstantiateSync(Transform* parent = nullptr);

    // Drops this handle's hold on the asset.
    void Release();

protected:
    void OnUpdate() override;

private:
    std::string m_Path;
    AssetKind m_Kind;
    std::shared_ptr<Asset> m_Asset;
    bool m_Released = false;
};

}  // namespace Ostrand::Platform
