#pragma once

#include "modules/Common/Progress/ProgressListener.h"

namespace Engine
{
class Scheduler;
}

namespace TamrelModules::inline Common::inline Progress
{
// Turns a time-out into steady progress while a detection runs.
class ProgressFiller
{
public:
    explicit ProgressFiller(Engine::Scheduler& scheduler) : _scheduler(scheduler) {}

    // The filling runs by itself and may outlive the filler. After Stop it takes one more step, and then reports 1.
    void StartFillCbProgressAsync(ProgressCallback cbProgress, float timeout);

    void Stop() { *_isFilling = false; }
    void Continue() { *_isFilling = true; }

private:
    Engine::Scheduler& _scheduler;
    std::shared_ptr<bool> _isFilling = std::make_shared<bool>(false);
};
}
