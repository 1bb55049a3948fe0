#pragma once

#include <cassert>
#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/Scheduler.h"

namespace Ostrand::Platform
{

namespace detail
{
// The running engine's scheduler, or none. Kept out of line so this header does not need Engine.h.
Scheduler* CurrentScheduler();
std::uint64_t CurrentEngineSerial();
double CurrentTime(TimeBase base);
void LogDetachedFailure(std::exception_ptr error);
void WarnWaitWithoutEngine();

// A callback parked in the scheduler on behalf of a suspended coroutine. When the coroutine frame is
// destroyed first (a routine stopped, an owner gone) the awaiter holding this cancels the callback.
class ScheduledResume
{
public:
    ScheduledResume() = default;
    ScheduledResume(const ScheduledResume&) = delete;
    ScheduledResume& operator=(const ScheduledResume&) = delete;
    ~ScheduledResume() { Cancel(); }

    template <class Schedule>
    void Park(Schedule&& schedule)
    {
        m_Scheduler = CurrentScheduler();
        m_Serial = CurrentEngineSerial();
        m_Id = schedule(*m_Scheduler);
    }
    void Cancel()
    {
        if (m_Scheduler && CurrentScheduler() == m_Scheduler && CurrentEngineSerial() == m_Serial)
        {
            m_Scheduler->Cancel(m_Id);
        }
        m_Scheduler = nullptr;
    }

private:
    Scheduler* m_Scheduler = nullptr;
    std::uint64_t m_Serial = 0;
    Scheduler::Id m_Id = 0;
};

struct TaskPromiseBase
{
    std::coroutine_handle<> continuation;
    std::exception_ptr exception;
    bool detached = false;

    // Tasks start at once and run until their first real wait, like the engine's async methods.
    std::suspend_never initial_suspend() noexcept { return {}; }

    struct FinalAwaiter
    {
        bool await_ready() noexcept { return false; }
        template <class Promise>
        std::coroutine_handle<> await_suspend(std::coroutine_handle<Promise> handle) noexcept
        {
            TaskPromiseBase& promise = handle.promise();
            if (promise.continuation)
            {
                return promise.continuation;
            }
            if (promise.detached)
            {
                if (promise.exception)
                {
                    LogDetachedFailure(promise.exception);
                }
                if (Scheduler* scheduler = CurrentScheduler())
                {
                    scheduler->Release(handle);
                }
                handle.destroy();
            }
            return std::noop_coroutine();
        }
        void await_resume() noexcept {}
    };
    FinalAwaiter final_suspend() noexcept { return {}; }
    void unhandled_exception() noexcept { exception = std::current_exception(); }
};

template <class T>
struct TaskPromise : TaskPromiseBase
{
    std::optional<T> value;
    template <class U = T>
    void return_value(U&& result)
    {
        value.emplace(std::forward<U>(result));
    }
    T TakeResult()
    {
        if (exception)
        {
            std::rethrow_exception(exception);
        }
        return std::move(*value);
    }
};

template <>
struct TaskPromise<void> : TaskPromiseBase
{
    void return_void() noexcept {}
    void TakeResult()
    {
        if (exception)
        {
            std::rethrow_exception(exception);
        }
    }
};
}  // namespace detail

// A coroutine that runs on the main thread. It starts at once; its waits resume from the engine's
// tick. Awaiting it gives its result or rethrows its exception. Destroying an unfinished task ends
// the coroutine (its pending waits are cancelled). As with any coroutine, what it refers to (a
// lambda's captures, reference parameters) must outlive it.
template <class T = void>
class [[nodiscard]] Task
{
public:
    struct promise_type : detail::TaskPromise<T>
    {
        Task get_return_object() { return Task(std::coroutine_handle<promise_type>::from_promise(*this)); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Task() = default;
    Task(Task&& other) noexcept : m_Handle(std::exchange(other.m_Handle, {})) {}
    Task& operator=(Task&& other) noexcept
    {
        if (this != &other)
        {
            Reset();
            m_Handle = std::exchange(other.m_Handle, {});
        }
        return *this;
    }
    Task(const Task&) = delete;
    Task& operator=(const Task&) = delete;
    ~Task() { Reset(); }

    bool IsValid() const { return static_cast<bool>(m_Handle); }
    bool IsDone() const { return m_Handle && m_Handle.done(); }
    bool IsFaulted() const { return IsDone() && m_Handle.promise().exception; }
    // The result of a finished task (rethrows its exception). Only valid once, and only when done.
    T Result()
    {
        assert(IsDone());
        return m_Handle.promise().TakeResult();
    }

    // Fire and forget: the coroutine runs on by itself and an exception it ends with is logged.
    void Forget()
    {
        if (!m_Handle)
        {
            return;
        }
        Handle h = std::exchange(m_Handle, {});
        if (h.done())
        {
            if (h.promise().exception)
            {
                detail::LogDetachedFailure(h.promise().exception);
            }
            h.destroy();
            return;
        }
        h.promise().detached = true;
        if (Scheduler* scheduler = detail::CurrentScheduler())
        {
            scheduler->Adopt(h);
        }
    }

    auto operator co_await() & noexcept { return Awaiter{m_Handle}; }
    auto operator co_await() && noexcept { return Awaiter{m_Handle}; }

private:
    explicit Task(Handle h) : m_Handle(h) {}
    void Reset()
    {
        if (m_Handle)
        {
            std::exchange(m_Handle, {}).destroy();
        }
    }

    struct Awaiter
    {
        Handle handle;
        bool await_ready() const noexcept { return !handle || handle.done(); }
        void await_suspend(std::coroutine_handle<> awaiting) noexcept
        {
            assert(!handle.promise().continuation && "a task can be awaited once");
            handle.promise().continuation = awaiting;
        }
        T await_resume()
        {
            assert(handle && "awaiting an empty task");
            return handle.promise().TakeResult();
        }
    };

    Handle m_Handle;
};

// Completed by a callback (a dialog button, a server reply) and awaited by coroutines. Main thread
// only; other threads post to the main thread first. Every awaiter resumes from the engine's routine
// phase, never inside the completing call. Copies share one state.
template <class T = void>
class CompletionSource
{
    struct Waiter;
    struct State
    {
        bool done = false;
        std::exception_ptr exception;
        std::conditional_t<std::is_void_v<T>, bool, std::optional<T>> value{};
        std::vector<Waiter*> waiters;
    };

public:
    CompletionSource() : m_State(std::make_shared<State>()) {}

    bool IsCompleted() const { return m_State->done; }

    template <class U = T>
    requires(!std::is_void_v<U>) bool TrySetResult(U result)
    {
        if (m_State->done)
        {
            return false;
        }
        m_State->value.emplace(std::move(result));
        Complete();
        return true;
    }
    bool TrySetResult() requires std::is_void_v<T>
    {
        if (m_State->done)
        {
            return false;
        }
        Complete();
        return true;
    }
    bool TrySetException(std::exception_ptr error)
    {
        if (m_State->done)
        {
            return false;
        }
        m_State->exception = std::move(error);
        Complete();
        return true;
    }

    auto operator co_await() const noexcept { return Waiter{m_State}; }

private:
    struct Waiter
    {
        std::shared_ptr<State> state;
        std::coroutine_handle<> awaiting;
        detail::ScheduledResume resume;

        Waiter(std::shared_ptr<State> s) : state(std::move(s)) {}
        Waiter(const Waiter&) = delete;
        ~Waiter() { std::erase(state->waiters, this); }

        bool await_ready() const noexcept { return state->done; }
        void await_suspend(std::coroutine_handle<> handle)
        {
            awaiting = handle;
            state->waiters.push_back(this);
        }
        T await_resume()
        {
            if (state->exception)
            {
                std::rethrow_exception(state->exception);
            }
            if constexpr (!std::is_void_v<T>)
            {
                return *state->value;
            }
        }
        void Wake()
        {
            if (detail::CurrentScheduler())
            {
                std::coroutine_handle<> h = awaiting;
                resume.Park([h](Scheduler& scheduler) { return scheduler.ResumeSoon([h] { h.resume(); }); });
            }
            else
            {
                awaiting.resume();
            }
        }
    };

    void Complete()
    {
        m_State->done = true;
        // One at a time: waking one may destroy another waiter, which then leaves the list itself.
        while (!m_State->waiters.empty())
        {
            Waiter* waiter = m_State->waiters.front();
            m_State->waiters.erase(m_State->waiters.begin());
            waiter->Wake();
        }
    }

    std::shared_ptr<State> m_State;
};

namespace detail
{
template <class Schedule>
struct ParkedAwaiter
{
    Schedule schedule;
    bool ready = false;
    ScheduledResume resume;

    bool await_ready() const noexcept { return ready; }
    void await_suspend(std::coroutine_handle<> handle)
    {
        resume.Park([&](Scheduler& scheduler) { return schedule(scheduler, [handle] { handle.resume(); }); });
    }
    void await_resume() const noexcept {}
};

// A wait outside a running engine cannot be resumed later, so it goes on at once (with a warning).
template <class Schedule>
ParkedAwaiter<Schedule> Park(bool ready, Schedule schedule)
{
    if (!ready && !CurrentScheduler())
    {
        WarnWaitWithoutEngine();
        ready = true;
    }
    return ParkedAwaiter<Schedule>{std::move(schedule), ready, {}};
}
}  // namespace detail

// Waits `seconds` of unscaled time (the time scale does not slow it). 0 or less goes on at once.
inline auto Delay(double seconds)
{
    return detail::Park(!(seconds > 0.0),
                        [seconds](Scheduler& scheduler, Scheduler::Callback resume)
                        {
                            double due = detail::CurrentTime(TimeBase::Unscaled) + seconds;
                            return scheduler.ResumeAt(TimeBase::Unscaled, due, std::move(resume));
                        });
}

// Waits `seconds` of scaled game time.
inline auto DelayScaled(double seconds)
{
    return detail::Park(!(seconds > 0.0),
                        [seconds](Scheduler& scheduler, Scheduler::Callback resume)
                        {
                            double due = detail::CurrentTime(TimeBase::Scaled) + seconds;
                            return scheduler.ResumeAt(TimeBase::Scaled, due, std::move(resume));
                        });
}

// Resumes in the next tick.
inline auto NextFrame()
{
    return detail::Park(false, [](Scheduler& scheduler, Scheduler::Callback resume)
                        { return scheduler.ResumeNextFrame(std::move(resume)); });
}

// Resumes at the end of the current tick, after timers and posted work.
inline auto EndOfFrame()
{
    return detail::Park(false, [](Scheduler& scheduler, Scheduler::Callback resume)
                        { return scheduler.ResumeAtEndOfFrame(std::move(resume)); });
}

namespace detail
{
// Checks its condition at once and then in every routine phase. A condition that throws ends the
// wait and the exception comes out of the co_await.
struct ConditionAwaiter
{
    std::function<bool()> condition;
    std::exception_ptr error;
    bool ready = false;
    ScheduledResume resume;

    explicit ConditionAwaiter(std::function<bool()> check) : condition(std::move(check))
    {
        ready = Check();
        if (!ready && !CurrentScheduler())
        {
            WarnWaitWithoutEngine();
            ready = true;
        }
    }
    ConditionAwaiter(const ConditionAwaiter&) = delete;

    bool Check()
    {
        try
        {
            return !condition || condition();
        }
        catch (...)
        {
            error = std::current_exception();
            return true;
        }
    }
    bool await_ready() const noexcept { return ready; }
    void await_suspend(std::coroutine_handle<> handle)
    {
        resume.Park(
            [&](Scheduler& scheduler)
            { return scheduler.ResumeWhen([this] { return Check(); }, [handle] { handle.resume(); }); });
    }
    void await_resume() const
    {
        if (error)
        {
            std::rethrow_exception(error);
        }
    }
};
}  // namespace detail

// Resumes in the first routine phase in which `condition` holds; goes on at once when it already holds.
inline detail::ConditionAwaiter WaitUntil(std::function<bool()> condition)
{
    return detail::ConditionAwaiter(std::move(condition));
}

}  // namespace Ostrand::Platform
