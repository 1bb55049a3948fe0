#pragma once

#include "platform/Asset.h"
#include "platform/AsyncOperation.h"

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace Ostrand::Platform
{
class AssetHandle;
}

namespace Ostrand::Game
{

// A batch load of many asset paths of one kind, each with its own retry budget. It succeeds once no
// load is pending, also when some paths failed after their retries: those are simply not loaded.
class AssetCacheOperation : public Platform::AsyncOperationBase
{
public:
    enum class ESteps
    {
        None = 0,
        Waiting = 1,
        Done = 2,
    };

    // Without paths the operation is done and succeeded from the start.
    explicit AssetCacheOperation(Platform::AssetKind kind);
    AssetCacheOperation(Platform::AssetKind kind, std::vector<std::string> paths, int retryCount);

    ESteps Step() const { return m_Step; }
    Platform::AssetKind Kind() const { return m_Kind; }
    const std::vector<std::string>& AssetPaths() const { return m_AssetPaths; }
    // One handle per path, in path order; a null entry is a load that could not start (no package).
    const std::vector<std::shared_ptr<Platform::AssetHandle>>& AssetHandles() const { return m_AssetHandles; }
    int RetriesLeft(const std::string& path) const;

protected:
    void OnStart() override;
    void OnUpdate() override;
    void OnAbort() override {}

private:
    std::shared_ptr<Platform::AssetHandle> Load(const std::string& path) const;

    Platform::AssetKind m_Kind;
    ESteps m_Step = ESteps::None;
    std::vector<std::shared_ptr<Platform::AssetHandle>> m_AssetHandles;
    std::vector<std::string> m_AssetPaths;
    std::unordered_map<std::string, int> m_RetryCountDict;
};

// The batch load typed by the asset class it loads (template, sprite or audio clip).
template <class T>
class AssetCacheOperationHandle final : public AssetCacheOperation
{
public:
    AssetCacheOperationHandle() : AssetCacheOperation(T::StaticKind) {}
    AssetCacheOperationHandle(std::vector<std::string> paths, int retryCount)
        : AssetCacheOperation(T::StaticKind, std::move(paths), retryCount)
    {
    }
};

}  // namespace Ostrand::Game
