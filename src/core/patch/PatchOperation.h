#pragma once

#include <string>

#include "platform/AsyncOperation.h"
#include "platform/EventBus.h"
#include "platform/StateMachine.h"

namespace Ostrand::Boot
{

// The hot update: ten states that bring the asset package up to date before the game starts. The
// asset package system starts it and steps it each frame; it is done once its last state is current.
class PatchOperation final : public Platform::AsyncOperationBase
{
public:
    enum class ESteps
    {
        None = 0,
        Update = 1,
        Done = 2,
    };

    PatchOperation(std::string appVersionFileName, std::string appVersion, std::string packageName,
                   std::string buildPipeline, int playMode);

    ESteps Steps() const { return m_Steps; }
    Platform::StateMachine& Machine() { return m_Machine; }
    const Platform::StateMachine& Machine() const { return m_Machine; }

protected:
    void OnStart() override;
    void OnUpdate() override;
    void OnAbort() override {}

private:
    Platform::ListenerGroup m_EventGroup;
    Platform::StateMachine m_Machine{this};
    ESteps m_Steps = ESteps::None;
};

}  // namespace Ostrand::Boot
