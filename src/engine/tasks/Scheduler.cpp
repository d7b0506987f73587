/*
 * Keeps coroutines parked in two queues, one tested by Update and one by EndFrame, and resumes
 * each when its condition holds. The queues hold plain pointers to Wait objects that live in the
 * coroutine frames, so a Wait takes itself out when its frame is destroyed. Update runs the posted
 * actions first, then the waits, then drops forgotten tasks that are done.
 */
#include "engine/tasks/Scheduler.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"

#include <algorithm>

namespace Engine
{
Scheduler::Wait::~Wait()
{
    // Blanked rather than erased, because the scheduler may be walking the queue.
    if (_queue)
        std::ranges::replace(*_queue, this, nullptr);
}

void Scheduler::Wait::await_resume() const
{
    _promise->IsRunning = true;
    if (_error)
        std::rethrow_exception(_error);
}

void Scheduler::Wait::Park(std::coroutine_handle<> handle, Detail::PromiseBase& promise)
{
    _handle = handle;
    _promise = &promise;
    _queue->push_back(this);
    // Has to come last: it destroys a cancelled coroutine, and this Wait with it.
    promise.Suspend(handle);
}

// A condition that throws ends the wait, and the exception comes out of the co_await.
bool Scheduler::Wait::TestIsOver()
{
    try
    {
        return _isOver();
    }
    catch (...)
    {
        _error = std::current_exception();
        return true;
    }
}

Scheduler::~Scheduler()
{
    // Destroys these coroutines while the queues still exist for their waits to blank; waits of
    // tasks owned elsewhere are then cut loose.
    _forgotten.clear();
    for (const auto* queue : {&_updateWaits, &_endOfFrameWaits})
        for (Wait* wait : *queue)
            if (wait)
                wait->_queue = nullptr;
}

Scheduler::Wait Scheduler::Delay(float seconds)
{
    // The frame check alone holds back NextFrame, whose delay of 0 is over at once.
    return Wait(_updateWaits, [&time = _time, frame = _time.FrameCount(), end = _time.Now() + seconds] {
        return time.FrameCount() > frame && time.Now() >= end;
    });
}

Scheduler::Wait Scheduler::EndOfFrame()
{
    return Wait(_endOfFrameWaits, [] { return true; });
}

Task<> Scheduler::Watch(Task<> task)
{
    try
    {
        co_await task;
    }
    catch (...)
    {
        _log.CurrentException();
    }
}

void Scheduler::Forget(Task<> task)
{
    Task<> watched = Watch(std::move(task));
    _forgotten.push_back(std::move(watched));
}

void Scheduler::Post(std::function<void()> action)
{
    const std::scoped_lock lock(_postedMutex);
    _posted.push_back(std::move(action));
}

void Scheduler::Update()
{
    RunPosted();
    Resume(_updateWaits);
    std::erase_if(_forgotten, [](const Task<>& task) { return task.IsDone(); });
}

void Scheduler::Resume(std::vector<Wait*>& queue)
{
    // Waits that begin during this pass are left for the next one.
    for (std::size_t i = 0, count = queue.size(); i < count; ++i)
        if (queue[i] && queue[i]->TestIsOver())
            std::exchange(queue[i], nullptr)->_handle.resume();
    std::erase(queue, nullptr);
}

void Scheduler::RunPosted()
{
    std::vector<std::function<void()>> posted;
    {
        // The lock is released before the actions run, so an action may call Post; what it posts
        // runs at the next update.
        const std::scoped_lock lock(_postedMutex);
        posted.swap(_posted);
    }
    for (const auto& action : posted)
        _log.Guard(action);
}
}
