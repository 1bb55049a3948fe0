/*
 * Loads an object template in the background and puts an instance of it under this object.
 * InitView starts a load, the completion callback either makes the instance and calls
 * OnViewLoadOver or tries again, and DeInitView undoes both.
 */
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
    m_AssetPath = std::move(path);
    m_RetryCount = retries;
    m_RetryCounter = 0;
    Load();
}

// The counter includes the first attempt: a retry count of 3 allows three loads in all, and 0
// loads nothing.
void AsyncView::Load()
{
    if (m_RetryCounter >= m_RetryCount)
    {
        return;
    }
    ++m_RetryCounter;
    StopListening();
    m_Handle = LoadFromDefaultPackage(m_AssetPath, AssetKind::ObjectTemplate);
    if (!m_Handle)
    {
        return;
    }
    m_CompletedId = m_Handle->AddCompleted(
        [this](AsyncOperationBase& operation)
        {
            m_CompletedId = 0;
            if (operation.Status() != EOperationStatus::Succeed)
            {
                Load();
                return;
            }
            m_Go = m_Handle->InstantiateSync(&GetTransform());
            if (m_Go)
            {
                OnViewLoadOver();
            }
        });
}

void AsyncView::StopListening()
{
    if (m_Handle)
    {
        if (m_CompletedId != 0)
        {
            // The callback holds a bare this, so it must be removed before the view goes away.
            m_Handle->RemoveCompleted(m_CompletedId);
            m_CompletedId = 0;
        }
        m_Handle->Release();
        m_Handle.reset();
    }
}

void AsyncView::DeInitView()
{
    m_AssetPath.clear();
    StopListening();
    if (GameObject* instance = m_Go.Get())
    {
        GameObject::Destroy(instance);
    }
    m_Go = nullptr;
}

}  // namespace Ostrand::Game
