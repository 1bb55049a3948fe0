#include "core/assets/AssetCacheOperationHandle.h"

#include "core/assets/DefaultPackageLoad.h"
#include "platform/AssetHandle.h"

namespace Ostrand::Game
{

using namespace Platform;

AssetCacheOperation::AssetCacheOperation(AssetKind kind) : kind(kind)
{
    step = ESteps::Done;
    SetStatus(EOperationStatus::Succeed);
    SetProgress(1.0f);
}

AssetCacheOperation::AssetCacheOperation(AssetKind kind, std::vector<std::string> paths, int retryCount)
    : kind(kind), assetPaths(std::move(paths))
{
    for (const std::string& path : assetPaths)
    {
        retryCountDict.try_emplace(path, retryCount);
    }
    assetHandles.resize(assetPaths.size());
}

int AssetCacheOperation::RetriesLeft(const std::string& path) const
{
    auto it = retryCountDict.find(path);
    return it == retryCountDict.end() ? 0 : it->second;
}

std::shared_ptr<AssetHandle> AssetCacheOperation::Load(const std::string& path) const
{
    return LoadFromDefaultPackage(path, kind);
}

void AssetCacheOperation::OnStart()
{
    assetHandles.clear();
    for (const std::string& path : assetPaths)
    {
        assetHandles.push_back(Load(path));
    }
    step = ESteps::Waiting;
    SetProgress(0.0f);
}

void AssetCacheOperation::OnUpdate()
{
    if (step != ESteps::Waiting)
    {
        return;
    }
    bool done = true;
    for (std::size_t i = 0; i < assetHandles.size(); ++i)
    {
        const auto& handle = assetHandles[i];
        const EOperationStatus status = handle ? handle->Status() : EOperationStatus::Failed;
        if (status == EOperationStatus::None || status == EOperationStatus::Processing)
        {
            done = false;
        }
        else if (status == EOperationStatus::Failed)
        {
            int& retries = retryCountDict[assetPaths[i]];
            if (retries > 0)
            {
                done = false;
                --retries;
                if (handle)
                {
                    handle->Release();
                }
                assetHandles[i] = Load(assetPaths[i]);
            }
        }
    }
    if (done)
    {
        step = ESteps::Done;
        SetStatus(EOperationStatus::Succeed);
        SetProgress(1.0f);
    }
}

}  // namespace Ostrand::Game
