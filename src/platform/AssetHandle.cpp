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
    if (released)
    {
        Finish(false, "the handle of " + path + " was released before it loaded");
        return;
    }
    std::string error;
    asset = p->ReadAsset(path, kind, &error);
    if (!asset)
    {
        Log::Error("Load asset failed: " + error);
    }
    Finish(asset != nullptr, error);
}

GameObject* AssetHandle::InstantiateSync(Transform* parent)
{
    auto templateAsset = GetAsset<TemplateAsset>();
    if (!templateAsset)
    {
        Log::Error("Cannot instantiate " + path + ": no object template is loaded");
        return nullptr;
    }
    auto package = LockPackage();
    if (!package || !package->System().GetInstantiateHook())
    {
        Log::Error("Cannot instantiate " + path + ": no scene hook is set");
        return nullptr;
    }
    return package->System().GetInstantiateHook()(*templateAsset, parent);
}

void AssetHandle::Release()
{
    released = true;
    asset.reset();
}

}  // namespace Ostrand::Platform
