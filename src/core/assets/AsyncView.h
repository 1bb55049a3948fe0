#pragma once

#include "platform/Component.h"
#include "platform/Object.h"

#include <memory>
#include <string>

namespace Ostrand::Platform
{
class AssetHandle;
class GameObject;
}  // namespace Ostrand::Platform

namespace Ostrand::Game
{

// Base of views loaded at run time: loads one object template asynchronously, trying again after a
// failure up to its number of loads, and keeps the instance under its own object.
class AsyncView : public Platform::Behaviour
{
public:
    AsyncView() = default;
    // A copy is a view of its own, not loading anything yet.
    AsyncView(const AsyncView& other);
    ~AsyncView() override;

    void InitView(std::string assetPath, int retryCount);
    void DeInitView();

    Platform::GameObject* Go() const { return m_Go.Get(); }
    bool IsLoaded() const { return Go() != nullptr; }
    const std::string& AssetPath() const { return m_AssetPath; }
    int RetryCount() const { return m_RetryCount; }
    int RetryCounter() const { return m_RetryCounter; }

    void OnDestroy() override;

protected:
    // Called once the instance exists.
    virtual void OnViewLoadOver() {}

private:
    void Load();
    void StopListening();

    std::string m_AssetPath;
    int m_RetryCount = 0;
    int m_RetryCounter = 0;
    std::shared_ptr<Platform::AssetHandle> m_Handle;
    int m_CompletedId = 0;
    Platform::ObjectRef<Platform::GameObject> m_Go;
};

}  // namespace Ostrand::Game
