/*
 * Loads a batch of paths and polls the handles until none is pending. OnStart fills one handle
 * slot per path, and OnUpdate replaces a failed handle in its slot while that path has retries
 * left, so handles and paths stay aligned by index.
 */
#include "core/assets/AssetCacheOperationHandle.h"

#include "core/assets/DefaultPackageLoad.h"
#include "platform/AssetHandle.h"

namespace Ostrand::Game
{

using namespace Platform;

AssetCacheOperation::AssetCacheOperation(AssetKind kind) : m_Kind(kind)
{
    m_Step = ESteps::Done;
    SetStatus(EOperationStatus::Succeed);
    SetProgress(1.0f);
}

AssetCacheOperation::AssetCacheOperation(AssetKind kind, std::vector<std::string> paths, int retryCount)
    : m_Kind(kind), m_AssetPaths(std::move(paths))
{
    for (const std::string& path : m_AssetPaths)
    {
        // A path listed twice keeps one entry, so both of its slots draw on the same retry budget.
        m_RetryCountDict.try_emplace(path, retryCount);
    }
    m_AssetHandles.resize(m_AssetPaths.size());
}

int AssetCacheOperation::RetriesLeft(const std::string& path) const
{
    auto it = m_RetryCountDict.find(path);
    return it == m_RetryCountDict.end() ? 0 : it->second;
}

std::shared_ptr<AssetHandle> AssetCacheOperation::Load(const std::string& path) const
{
    return LoadFromDefaultPackage(path, m_Kind);
}

void AssetCacheOperation::OnStart()
{
    m_AssetHandles.clear();
    for (const std::string& path : m_AssetPaths)
    {
        m_AssetHandles.push_back(Load(path));
    }
    m_Step = ESteps::Waiting;
    SetProgress(0.0f);
}

void AssetCacheOperation::OnUpdate()
{
    if (m_Step != ESteps::Waiting)
    {
        return;
    }
    bool done = true;
    for (std::size_t i = 0; i < m_AssetHandles.size(); ++i)
    {
        const auto& handle = m_AssetHandles[i];
        // A load that could not start counts as failed, so it is retried too.
        const EOperationStatus status = handle ? handle->Status() : EOperationStatus::Failed;
        if (status == EOperationStatus::None || status == EOperationStatus::Processing)
        {
            done = false;
        }
        else if (status == EOperationStatus::Failed)
        {
            // The first load is not counted: a budget of 2 allows three loads. Once it is used up,
            // the failed handle stays in its slot and no longer holds up the batch.
            int& retries = m_RetryCountDict[m_AssetPaths[i]];
            if (retries > 0)
            {
                done = false;
                --retries;
                if (handle)
                {
                    // The failed handle must be released before its slot is overwritten, because
                    // the batch then loses its reference to it.
                    handle->Release();
                }
                m_AssetHandles[i] = Load(m_AssetPaths[i]);
            }
        }
    }
    if (done)
    {
        m_Step = ESteps::Done;
        SetStatus(EOperationStatus::Succeed);
        SetProgress(1.0f);
    }
}

}  // namespace Ostrand::Game
