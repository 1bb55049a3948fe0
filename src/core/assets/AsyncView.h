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

    Platform::GameObject* Go() const { return go.Get(); }
    bool IsLoaded() const { return Go() != nullptr; }
    const std::string& AssetPath() const { return assetPath; }
    int RetryCount() const { return retryCount; }
    int RetryCounter() const { return retryCounter; }

    void OnDestroy() override;

protected:
    // Called once the instance exists.
    virtual void OnViewLoadOver() {}

private:
    void Load();
    void StopListening();

    std::string assetPath;
    int retryCount = 0;
    int retryCounter = 0;
    std::shared_ptr<Platform::AssetHandle> handle;
    int completedId = 0;
    Platform::ObjectRef<Platform::GameObject> go;
};

}  // namespace Ostrand::Game
