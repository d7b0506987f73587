#pragma once

#include "engine/core/Event.h"
#include "engine/tasks/Task.h"
#include "modules/Analytics/Sdks/IFirebaseSdk.h"

namespace Engine
{
class Scheduler;
}

namespace TamrelModules::inline Analytics::inline Firebase
{
// Starts the SDK at most once for all the back ends that share it.
class FirebaseInitializer
{
public:
    FirebaseInitializer(IFirebaseSdk& sdk, Engine::Scheduler& scheduler) : _sdk(sdk), _scheduler(scheduler) {}
    FirebaseInitializer(const FirebaseInitializer&) = delete;

    void Init();

    bool IsInitialized() const { return _currentState == EState::Initialized; }
    IFirebaseSdk& Sdk() const { return _sdk; }

    // Never raised when the SDK's dependencies cannot be met.
    Engine::Event<> EvInitialized;

private:
    enum class EState
    {
        NotInitialized,
        Initializing,
        Initialized,
    };

    Engine::Task<> CheckDependencies();
    void OnChecked(EDependencyStatus status);

    IFirebaseSdk& _sdk;
    Engine::Scheduler& _scheduler;
    EState _currentState = EState::NotInitialized;
    Engine::Task<> _check;
};
}
