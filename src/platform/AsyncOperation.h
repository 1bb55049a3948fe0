#pragma once

#include <coroutine>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/Task.h"

namespace Ostrand::Platform
{

enum class EOperationStatus
{
    None = 0,
    Processing = 1,
    Succeed = 2,
    Failed = 3,
};

class OperationSystem;

// An asynchronous operation: started once (Processing, OnStart at once), stepped each frame with
// OnUpdate until its status is Succeed or Failed, then finished once: progress 1, completion
// callbacks, awaiters resumed. Subclasses set Status, Progress and Error from their hooks.
class AsyncOperationBase : public std::enable_shared_from_this<AsyncOperationBase>
{
public:
    using Callback = std::function<void(AsyncOperationBase&)>;

    virtual ~AsyncOperationBase() = default;

    EOperationStatus Status() const { return m_Status; }
    float Progress() const { return m_Progress; }
    const std::string& Error() const { return m_Error; }
    bool IsDone() const
    {
        return m_Status == EOperationStatus::Succeed || m_Status == EOperationStatus::Failed;
    }
    // True once completion callbacks and awaiters have been run.
    bool IsFinished() const { return m_Finished; }

    // Runs when the operation finishes; at once when it already has. Returns an id for removal.
    int AddCompleted(Callback callback);
    void RemoveCompleted(int id);

    // Steps the operation on the spot until done: OnUpdate at most 999 times, then it is failed.
    // An operation nobody started is started first.
    void WaitForAsyncComplete();

    static constexpr int MaxSynchronousPolls = 999;

    // Awaiting gives control back once the operation has finished; at once when it already has.
    // Keep the operation alive while it is awaited (a shared one is kept alive by the wait).
    auto operator co_await() noexcept;

protected:
    virtual void OnStart() = 0;
    virtual void OnUpdate() = 0;
    virtual void OnAbort() {}

    void SetStatus(EOperationStatus value) { m_Status = value; }
    void SetProgress(float value) { m_Progress = value; }
    void SetError(std::string text) { m_Error = std::move(text); }

private:
    friend class OperationSystem;

    void Start();
    void Update();
    void Abort();
    void RunCompletion();

    EOperationStatus m_Status = EOperationStatus::None;
    float m_Progress = 0.0f;
    std::string m_Error;
    bool m_Started = false;
    bool m_Finished = false;
    std::vector<std::pair<int, Callback>> m_Completed;
    int m_NextCallbackId = 1;
};

namespace detail
{
struct OperationAwaiter
{
    AsyncOperationBase& operation;
    std::shared_ptr<AsyncOperationBase> keepAlive;
    int callbackId = 0;
    ScheduledResume resume;

    explicit OperationAwaiter(AsyncOperationBase& op) : operation(op), keepAlive(op.weak_from_this().lock())
    {
    }
    OperationAwaiter(const OperationAwaiter&) = delete;
    ~OperationAwaiter()
    {
        if (callbackId != 0)
        {
            operation.RemoveCompleted(callbackId);
        }
    }

    bool await_ready() const noexcept { return operation.IsFinished(); }
    void await_suspend(std::coroutine_handle<> handle)
    {
        callbackId = operation.AddCompleted(
            [this, handle](AsyncOperationBase&)
            {
                callbackId = 0;
                if (CurrentScheduler())
                {
                    resume.Park([handle](Scheduler& s)
                                { return s.ResumeSoon([handle] { handle.resume(); }); });
                }
                else
                {
                    handle.resume();
                }
            });
    }
    void await_resume() const noexcept {}
};
}  // namespace detail

inline auto AsyncOperationBase::operator co_await() noexcept
{
    return detail::OperationAwaiter(*this);
}

// `co_await handle` for the shared handles operations are usually passed around in.
template <class Operation>
requires std::is_base_of_v<AsyncOperationBase, Operation> detail::OperationAwaiter operator co_await(
    const std::shared_ptr<Operation>& operation) noexcept
{
    return detail::OperationAwaiter(*operation);
}

}  // namespace Ostrand::Platform
