/*
 * Marks the operation as waiting when it starts and as done, with full progress, when outside code
 * calls Finish with a final result.
 */
#include "platform/WaitOperationHandle.h"

namespace Ostrand::Platform
{

void WaitOperationHandle::OnStart()
{
    m_Step = ESteps::Waiting;
    SetStatus(EOperationStatus::Processing);
    SetProgress(0.0f);
}

void WaitOperationHandle::Finish(EOperationStatus result)
{
    if (result != EOperationStatus::Succeed && result != EOperationStatus::Failed)
    {
        return;
    }
    SetStatus(result);
    m_Step = ESteps::Done;
    SetProgress(1.0f);
}

}  // namespace Ostrand::Platform
