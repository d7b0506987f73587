#include "modules/Common/Progress/ProgressFiller.h"

#include "engine/tasks/Scheduler.h"

namespace TamrelModules::inline Common::inline Progress
{
namespace
{
constexpr float STEP_SEC = 0.1f;

void Report(const ProgressCallback& cbProgress, float progress)
{
    if (const auto listener = cbProgress.lock())
        (*listener)(progress);
}

Engine::Task<> Fill(Engine::Scheduler& scheduler, std::shared_ptr<const bool> isFilling, ProgressCallback cbProgress,
                    float timeout)
{
    Report(cbProgress, 0);
    for (float elapsed = 0; *isFilling && timeout > elapsed;)
    {
        co_await scheduler.Delay(STEP_SEC);
        elapsed += STEP_SEC;
        Report(cbProgress, elapsed / timeout);
    }
    Report(cbProgress, 1);
}
}

void ProgressFiller::StartFillCbProgressAsync(ProgressCallback cbProgress, float timeout)
{
    if (cbProgress.expired())
        return;

    *_isFilling = true;
    _scheduler.Forget(Fill(_scheduler, _isFilling, std::move(cbProgress), timeout));
}
}
