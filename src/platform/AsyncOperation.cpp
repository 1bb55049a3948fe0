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
        return 0;
    }
    if (finished)
    {
        callback(*this);
        return 0;
    }
    int id = nextCallbackId++;
    completed.emplace_back(id, std::move(callback));
    return id;
}

void AsyncOperationBase::RemoveCompleted(int id)
{
    std::erase_if(completed, [id](const auto& entry) { return entry.first == id; });
}

void AsyncOperationBase::Start()
{
    if (started)
    {
        return;
    }
    started = true;
    if (IsDone())
    {
        return;  // built already done (for example an empty batch): nothing to start
    }
    status = EOperationStatus::Processing;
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
    status = EOperationStatus::Failed;
    if (error.empty())
    {
        error = "user abort";
    }
    OnAbort();
}

void AsyncOperationBase::RunCompletion()
{
    if (finished)
    {
        return;
    }
    finished = true;
    progress = 1.0f;
    // One at a time from the list itself: a callback may remove a later one (its awaiter gone).
    while (!completed.empty())
    {
        Callback callback = std::move(completed.front().second);
        completed.erase(completed.begin());
        RunLogged("Operation completion callback", [&] { callback(*this); });
    }
}

void AsyncOperationBase::WaitForAsyncComplete()
{
    if (!finished)
    {
        Start();
        for (int poll = 0; poll < MaxSynchronousPolls && !IsDone(); ++poll)
        {
            OnUpdate();
        }
        if (!IsDone())
        {
            status = EOperationStatus::Failed;
            error = "operation did not complete within " + std::to_string(MaxSynchronousPolls) + " updates";
        }
        RunCompletion();
    }
}

}  // namespace Ostrand::Platform
