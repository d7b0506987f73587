#pragma once

#include <coroutine>
#include <exception>
#include <optional>
#include <utility>

namespace Engine
{
namespace Detail
{
// What every task's coroutine keeps, whatever its result.
struct PromiseBase
{
    // Parks the coroutine. One that was cancelled while it ran ends here, so the caller must not touch it again.
    void Suspend(std::coroutine_handle<> self)
    {
        IsRunning = false;
        if (IsCancelled)
            self.destroy();
    }

    // Hands control to the coroutine that awaits this one, if there is any.
    struct FinalAwaiter
    {
        bool await_ready() const noexcept { return false; }
        void await_resume() const noexcept {}

        template <typename Promise>
        void await_suspend(std::coroutine_handle<Promise> self) const noexcept
        {
            const std::coroutine_handle<> awaiting = self.promise().Awaiting;
            self.promise().Suspend(self);
            if (awaiting)
                awaiting.resume();
        }
    };

    std::suspend_never initial_suspend() const noexcept { return {}; }
    FinalAwaiter final_suspend() const noexcept { return {}; }
    void unhandled_exception() { Error = std::current_exception(); }

    void RethrowError() const
    {
        if (Error)
            std::rethrow_exception(Error);
    }

    std::coroutine_handle<> Awaiting;
    std::exception_ptr Error;
    bool IsRunning = true;
    bool IsCancelled = false;
};

template <typename T>
struct Promise : PromiseBase
{
    void return_value(T value) { Result.emplace(std::move(value)); }

    T TakeResult()
    {
        RethrowError();
        return std::move(*Result);
    }

    std::optional<T> Result;
};

template <>
struct Promise<void> : PromiseBase
{
    void return_void() const {}
    void TakeResult() const { RethrowError(); }
};
}

// A coroutine that starts at once and goes on from the frame loop. The task owns it: dropping the task cancels it.
// Its result or exception goes to the one who awaits it; give a task that nobody awaits to the Scheduler.
template <typename T = void>
class [[nodiscard]] Task
{
public:
    struct promise_type : Detail::Promise<T>
    {
        Task get_return_object() { return Task(std::coroutine_handle<promise_type>::from_promise(*this)); }
    };

    Task() = default;
    Task(Task&& other) noexcept : _handle(std::exchange(other._handle, {})) {}
    ~Task() { Cancel(); }

    Task& operator=(Task&& other) noexcept
    {
        const auto handle = std::exchange(other._handle, {});
        Cancel();
        _handle = handle;
        return *this;
    }

    // Started, and neither finished nor cancelled.
    bool IsPending() const { return _handle && !_handle.done(); }
    bool IsDone() const { return _handle && _handle.done(); }

    // The result of a task that is done, once; rethrows the exception that ended it.
    T TakeResult() { return _handle.promise().TakeResult(); }

    // The coroutine never resumes. When it cancels itself, it runs on to its next wait.
    void Cancel()
    {
        const auto handle = std::exchange(_handle, {});
        if (!handle)
            return;

        handle.promise().Awaiting = {};
        handle.promise().IsCancelled = true;
        if (!handle.promise().IsRunning)
            handle.destroy();
    }

    // Suspends one coroutine until the task is done. The task must be neither moved nor destroyed meanwhile.
    class Awaiter
    {
    public:
        explicit Awaiter(Task& task) : _task(task) {}
        Awaiter(const Awaiter&) = delete;

        // The awaited task may outlive a cancelled coroutine that waited for it.
        ~Awaiter()
        {
            if (_task._handle)
                _task._handle.promise().Awaiting = {};
        }

        bool await_ready() const { return _task.IsDone(); }

        template <typename Promise>
        void await_suspend(std::coroutine_handle<Promise> awaiting)
        {
            _awaiting = &awaiting.promise();
            if (_task._handle)
                _task._handle.promise().Awaiting = awaiting;
            _awaiting->Suspend(awaiting);
        }

        T await_resume()
        {
            if (_awaiting)
                _awaiting->IsRunning = true;
            return _task.TakeResult();
        }

    private:
        Task& _task;
        Detail::PromiseBase* _awaiting = nullptr;
    };

    Awaiter operator co_await() { return Awaiter(*this); }

private:
    explicit Task(std::coroutine_handle<promise_type> handle) : _handle(handle) {}

    std::coroutine_handle<promise_type> _handle;
};
}
