/*
 * Carries out one asset load as an operation: an update reads the asset through the package and
 * finishes, after which the asset can be instantiated or let go. A flag links release to loading,
 * so a release that comes before the update skips the read and ends in failure.
 */
#include "platform/AssetHandle.h"

#include "platform/AssetPackage.h"
#include "platform/AssetPackageSystem.h"
#include "platform/Log.h"

namespace Ostrand::Platform
{

void AssetHandle::OnUpdate()
{
    auto* p = Package();
    if (!p)
    {
        return;
    }
    if (m_Released)
    {
        Finish(false, "the handle of " + m_Path + " was released before it loaded");
        return;
    }
    std::string error;
    m_Asset = p->ReadAsset(m_Path, m_Kind, &error);
    if (!m_Asset)
    {
        Log::Error("Load asset failed: " + error);
    }
    Finish(m_Asset != nullptr, error);
}

GameObject* AssetHandle::InstantiateSync(Transform* parent)
{
    auto templateAsset = GetAsset<TemplateAsset>();
    // Null here also covers a released handle and a loaded asset of another kind.
    if (!templateAsset)
    {
        Log::Error("Cannot instantiate " + m_Path + ": no object template is loaded");
        return nullptr;
    }
    auto package = LockPackage();
    if (!package || !package->System().GetInstantiateHook())
    {
        Log::Error("Cannot instantiate " + m_Path + ": no scene hook is set");
        return nullptr;
    }
    return package->System().GetInstantiateHook()(*templateAsset, parent);
}

void AssetHandle::Release()
{
    m_Released = true;
    // Other holders of the shared asset, such as handles of the same path, keep it alive.
    m_Asset.reset();
}

}  // namespace Ostrand::Platform
