#pragma once

#include "platform/AsyncOperation.h"

namespace Ostrand::Platform
{

// An operation that something outside finishes, so a routine can wait for a dialog.
class WaitOperationHandle : public AsyncOperationBase
{
public:
    enum class ESteps
    {
        None = 0,
        Waiting = 1,
        Done = 2,
    };

    ESteps Step() const { return m_Step; }
    // Accepts only Succeed or Failed (anything else is ignored); sets progress 1. Completion
    // callbacks run when the operation system next steps it (or at once in a synchronous wait).
    void Finish(EOperationStatus result);

protected:
    void OnStart() override;
    void OnUpdate() override {}
    void OnAbort() override {}

private:
    ESteps m_Step = ESteps::None;
};

}  // namespace Ostrand::Platform
