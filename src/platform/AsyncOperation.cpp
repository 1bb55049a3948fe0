/*
 * Drives an operation from start to completion. Being done (the status is final) and being
 * finished (callbacks have run) are separate steps: hooks or an abort set the status, then
 * RunCompletion delivers the callbacks once. A synchronous wait goes through both steps on the
 * spot.
 */
#include "platform/AsyncOperation.h"

#include <algorithm>
#include <exception>
#include <string>

#include "platform/ExceptionLog.h"
#include "platform/Log.h"

namespace Ostrand::Platform
{

int AsyncOperationBase::AddCompleted(Callback callback)
{
    if (!callback)
    {
        // Ids start at 1, so 0 means there is nothing to remove later.
        return 0;
    }
    if (m_Finished)
    {
        callback(*this);
        return 0;
    }
    int id = m_NextCallbackId++;
    m_Completed.emplace_back(id, std::move(callback));
    return id;
}

void AsyncOperationBase::RemoveCompleted(int id)
{
    std::erase_if(m_Completed, [id](const auto& entry) { return entry.first == id; });
}

void AsyncOperationBase::Start()
{
    if (m_Started)
    {
        return;
    }
    // Set before OnStart, so a nested or repeated Start does nothing.
    m_Started = true;
    if (IsDone())
    {
        return;  // built already done (for example an empty batch): nothing to start
    }
    m_Status = EOperationStatus::Processing;
    OnStart();
}

void AsyncOperationBase::Update()
{
    if (!IsDone())
    {
        OnUpdate();
    }
}

void AsyncOperationBase::Abort()
{
    if (IsDone())
    {
        return;
    }
    // The hook already sees a failed operation. Callbacks do not run here; they wait for
    // RunCompletion.
    m_Status = EOperationStatus::Failed;
    if (m_Error.empty())
    {
        m_Error = "user abort";
    }
    OnAbort();
}

void AsyncOperationBase::RunCompletion()
{
    if (m_Finished)
    {
        return;
    }
    // Set before the callbacks, so one that calls back in here returns at once, and one added
    // meanwhile runs immediately instead of being queued.
    m_Finished = true;
    m_Progress = 1.0f;
    // One at a time from the list itself: a callback may remove a later one (its awaiter gone).
    while (!m_Completed.empty())
    {
        Callback callback = std::move(m_Completed.front().second);
        m_Completed.erase(m_Completed.begin());
        RunLogged("Operation completion callback", [&] { callback(*this); });
    }
}

void AsyncOperationBase::WaitForAsyncComplete()
{
    if (!m_Finished)
    {
        Start();
        for (int poll = 0; poll < MaxSynchronousPolls && !IsDone(); ++poll)
        {
            OnUpdate();
        }
        // Success on the 999th update still counts, since the status is checked again after the
        // loop.
        if (!IsDone())
        {
            m_Status = EOperationStatus::Failed;
            m_Error = "operation did not complete within " + std::to_string(MaxSynchronousPolls) + " updates";
        }
        RunCompletion();
    }
}

}  // namespace Ostrand::Platform
