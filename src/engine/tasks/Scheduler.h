#pragma once

#include "engine/tasks/Task.h"

#include <functional>
#include <mutex>
#include <vector>

namespace Engine
{
class Log;
class Time;

// Resumes tasks from the frame loop when what they wait for has come.
class Scheduler
{
public:
    // What a task awaits: a condition that the scheduler tests once a frame.
    class [[nodiscard]] Wait
    {
    public:
        Wait(const Wait&) = delete;
        ~Wait();

        bool await_ready() const { return false; }
        void await_resume() const;

        template <typename Promise>
        void await_suspend(std::coroutine_handle<Promise> handle)
        {
            Park(handle, handle.promise());
        }

    private:
        friend Scheduler;

        Wait(std::vector<Wait*>& queue, std::function<bool()> isOver) : _queue(&queue), _isOver(std::move(isOver)) {}

        void Park(std::coroutine_handle<> handle, Detail::PromiseBase& promise);
        bool TestIsOver();

        std::vector<Wait*>* _queue;
        std::function<bool()> _isOver;
        std::coroutine_handle<> _handle;
        Detail::PromiseBase* _promise = nullptr;
        std::exception_ptr _error;
    };

    Scheduler(const Time& time, Log& log) : _time(time), _log(log) {}
    Scheduler(const Scheduler&) = delete;
    ~Scheduler();

    // Waits for that much scaled time, and at least until the next frame.
    Wait Delay(float seconds);
    Wait NextFrame() { return Delay(0); }
    Wait EndOfFrame();

    // Tests the condition at every update from now on.
    Wait Until(std::function<bool()> condition) { return Wait(_updateWaits, std::move(condition)); }

    // For a task that nobody awaits: its exception goes to the log. Dropping the result cancels it.
    Task<> Watch(Task<> task);

    // Like Watch, but the scheduler keeps the task, so it must not refer to anything that ends sooner.
    void Forget(Task<> task);

    // Runs the action at the next update. The only operation that other threads may call.
    void Post(std::function<void()> action);

    void Update();
    void EndFrame() { Resume(_endOfFrameWaits); }

private:
    static void Resume(std::vector<Wait*>& queue);
    void RunPosted();

    const Time& _time;
    Log& _log;
    std::vector<Wait*> _updateWaits;
    std::vector<Wait*> _endOfFrameWaits;
    std::vector<Task<>> _forgotten;
    std::mutex _postedMutex;
    std::vector<std::function<void()>> _posted;
};
}
