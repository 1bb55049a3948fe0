#include "core/assets/AsyncView.h"

#include "core/assets/DefaultPackageLoad.h"
#include "platform/AssetHandle.h"
#include "platform/GameObject.h"

namespace Ostrand::Game
{

using namespace Platform;

AsyncView::AsyncView(const AsyncView& other) : Behaviour(other) {}

AsyncView::~AsyncView()
{
    StopListening();
}

void AsyncView::OnDestroy()
{
    DeInitView();
}

void AsyncView::InitView(std::string path, int retries)
{
    assetPath = std::move(path);
    retryCount = retries;
    retryCounter = 0;
    Load();
}

void AsyncView::Load()
{
    if (retryCounter >= retryCount)
    {
        return;
    }
    ++retryCounter;
    StopListening();
    handle = LoadFromDefaultPackage(assetPath, AssetKind::ObjectTemplate);
    if (!handle)
    {
        return;
    }
    completedId = handle->AddCompleted(
        [this](AsyncOperationBase& operation)
        {
            completedId = 0;
            if (operation.Status() != EOperationStatus::Succeed)
            {
                Load();
                return;
            }
            go = handle->InstantiateSync(&GetTransform());
            if (go)
            {
                OnViewLoadOver();
            }
        });
}

void AsyncView::StopListening()
{
    if (handle)
    {
        if (completedId != 0)
        {
            handle->RemoveCompleted(completedId);
            completedId = 0;
        }
        handle->Release();
        handle.reset();
    }
}

void AsyncView::DeInitView()
{
    assetPath.clear();
    StopListening();
    if (GameObject* instance = go.Get())
    {
        GameObject::Destroy(instance);
    }
    go = nullptr;
}

}  // namespace Ostrand::Game
