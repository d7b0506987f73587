#pragma once

#include "engine/tasks/Task.h"

#include <memory>

namespace TamrelModules::inline Common::inline Utils
{
// Work that starts now and may be awaited later. It ends with its owner, and whoever waits for it then never resumes.
template <typename T = void>
class BackgroundTask
{
public:
    BackgroundTask() = default;
    BackgroundTask(const BackgroundTask&) = delete;
    ~BackgroundTask() { _task->Cancel(); }

    void Start(Engine::Task<T> task) { *_task = std::move(task); }

    // Work that was never started gives the empty result at once.
    Engine::Task<T> Wait() const { return Await(_task); }

private:
    static Engine::Task<T> Await(std::shared_ptr<Engine::Task<T>> task)
    {
        if (!task->IsPending() && !task->IsDone())
            co_return T();
        Engine::Task<T>& work = *task;
        co_return co_await work;
    }

    std::shared_ptr<Engine::Task<T>> _task = std::make_shared<Engine::Task<T>>();
};
}
