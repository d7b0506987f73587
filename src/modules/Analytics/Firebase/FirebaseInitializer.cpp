#include "modules/Analytics/Firebase/FirebaseInitializer.h"

#include "engine/core/EnumName.h"
#include "engine/tasks/Scheduler.h"
#include "modules/Common/Logs/ModulesLogger.h"

#include <atomic>

namespace TamrelModules::inline Analytics::inline Firebase
{
namespace
{
// Where the SDK leaves its answer: from any thread, and perhaps after the game has ended.
struct CheckResult
{
    EDependencyStatus Status = EDependencyStatus::Unavailable;
    std::atomic<bool> IsReady = false;
};
}

void FirebaseInitializer::Init()
{
    if (_currentState != EState::NotInitialized)
        return;

    _currentState = EState::Initializing;
    _check = _scheduler.Watch(CheckDependencies());
}

Engine::Task<> FirebaseInitializer::CheckDependencies()
{
    const auto result = std::make_shared<CheckResult>();
    _sdk.CheckAndFixDependencies([result](EDependencyStatus status) {
        result->Status = status;
        result->IsReady = true;
    });

    const std::function<bool()> isReady = [result] { return result->IsReady.load(); };
    co_await _scheduler.Until(isReady);
    OnChecked(result->Status);
}

void FirebaseInitializer::OnChecked(EDependencyStatus status)
{
    if (status != EDependencyStatus::Available)
        return ModulesLogger::Error(ELogTag::Analytics,
                                    "[Firebase Initializer] Could not resolve all Firebase dependencies: " +
                                        Engine::EnumName(status));

    _sdk.EnableAnalyticsCollection();
    ModulesLogger::Verbose(ELogTag::Analytics, "[Firebase Initializer] Firebase SDK has been initialized");
    _currentState = EState::Initialized;
    EvInitialized.Raise();
}
}
