/*
 * Takes log items from any thread and raises them on the event that links and subscribers listen
 * to. An item logged on the thread that called Init is raised at once; one from another thread is
 * queued, and a task posted to the scheduler drains the queue. Both paths depend on one shared
 * setup, which Init replaces and the end of the returned scope removes.
 */
#include "veskdebugconsole/Logger/VeskLogger.h"

#include "engine/core/Log.h"
#include "engine/tasks/Scheduler.h"
#include "veskdebugconsole/Logger/VeskLoggerLinkCustom.h"
#include "veskdebugconsole/Logger/VeskLoggerLinkEngineConsole.h"
#include "veskdebugconsole/Logger/VeskLoggerLinkFile.h"

#include <atomic>
#include <deque>
#include <limits>
#include <mutex>
#include <stdexcept>
#include <thread>

namespace VeskDebugConsole::inline Logger
{
namespace
{
// What one Init sets up.
struct Setup
{
    Setup(const VeskLoggerConfig& config, Engine::Log& console, Engine::Scheduler& scheduler,
          const std::string& dataFolder)
        : Console(console), Scheduler(scheduler),
          LinkEngineConsole(VeskLogger::EvLog, console, config.UseEngineConsoleLevels)
    {
        if (config.IsWriteIntoFile)
            LinkFile.emplace(VeskLogger::EvLog, console, scheduler, dataFolder, config.WriteIntoFileInterval);
        for (int i = 0; i < config.CustomListenersCount; ++i)
            LinksCustom.emplace_back(VeskLogger::EvLog);
    }

    // Taken from the thread that builds the setup, so Init has to be called on the frame loop's
    // thread.
    const std::thread::id MainThread = std::this_thread::get_id();
    Engine::Log& Console;
    Engine::Scheduler& Scheduler;
    VeskLoggerLinkEngineConsole LinkEngineConsole;
    std::optional<VeskLoggerLinkFile> LinkFile;
    // A deque does not move its elements when it grows at the end. The links need that, as they
    // cannot be copied and their subscriptions hold their addresses.
    std::deque<VeskLoggerLinkCustom> LinksCustom;

    // A drain is pending exactly while this holds anything.
    std::vector<LogItem> DelayedLogs;
};

// Lies above the real levels, so IsKept turns them all down while no logger runs.
constexpr auto KEEP_NOTHING = static_cast<ELogType>(std::numeric_limits<int>::max());
std::atomic<ELogType> minimalLogType = KEEP_NOTHING;

// Other threads read the pointer and fill the queue under the mutex. Only the frame loop changes the pointer.
std::mutex setupMutex;
std::shared_ptr<Setup> currentSetup;

void Install(std::shared_ptr<Setup> setup, ELogType minimalType)
{
    const std::scoped_lock lock(setupMutex);
    // The old setup leaves in the parameter, which outlives the lock, so its destructors run with
    // the mutex free.
    currentSetup.swap(setup);
    minimalLogType = minimalType;
}

// Stops the logger when it ends, unless a later Init has taken over.
class SetupOwner
{
public:
    explicit SetupOwner(std::weak_ptr<Setup> setup) : _setup(std::move(setup)) {}
    SetupOwner(const SetupOwner&) = delete;

    ~SetupOwner()
    {
        if (_setup.lock() == currentSetup)
            Install(nullptr, KEEP_NOTHING);
    }

private:
    // Weak, so that an older scope does not keep a replaced setup and its links alive.
    std::weak_ptr<Setup> _setup;
};

// Takes the whole queue at once, so that an item which comes a moment later starts a drain of its own.
void Drain(Setup& setup)
{
    std::vector<LogItem> items;
    {
        const std::scoped_lock lock(setupMutex);
        items.swap(setup.DelayedLogs);
    }
    for (const LogItem& item : items)
        setup.Console.Guard([&] { VeskLogger::EvLog.Raise(item); });
}

// The caller holds setupMutex and has checked that there is a current setup.
void Delay(LogItem item)
{
    currentSetup->DelayedLogs.push_back(std::move(item));
    // The first item posts the drain; a second or third that comes before it runs just joins the
    // queue.
    if (currentSetup->DelayedLogs.size() > 1)
        return;

    // The weak pointer makes a drain that runs after its setup is gone do nothing, and the items
    // queued there go with the setup.
    currentSetup->Scheduler.Post([weak = std::weak_ptr(currentSetup)] {
        if (const auto setup = weak.lock())
            Drain(*setup);
    });
}
}

VeskLogger::Scope VeskLogger::Init(const VeskLoggerConfig& config, Engine::Log& console, Engine::Scheduler& scheduler,
                                   const std::string& dataFolder)
{
    // Must come before the new setup is built: its links subscribe in their constructors, and
    // clearing later would cut them off.
    EvLog.Clear();
    Install(std::make_shared<Setup>(config, console, scheduler, dataFolder), config.MinimalLogType);
    return Scope(std::make_shared<SetupOwner>(currentSetup));
}

void VeskLogger::SaveToFile()
{
    if (currentSetup && currentSetup->LinkFile)
        currentSetup->LinkFile->Save();
}

std::optional<std::string> VeskLogger::GetFilePath()
{
    if (!currentSetup || !currentSetup->LinkFile)
        return std::nullopt;
    return currentSetup->LinkFile->GetFilePath();
}

void VeskLogger::SetCustomListener(int idx, LogListener cb)
{
    if (!currentSetup || idx < 0 || idx >= std::ssize(currentSetup->LinksCustom))
        throw std::out_of_range("the logger has no custom link " + std::to_string(idx));
    currentSetup->LinksCustom[static_cast<std::size_t>(idx)].SetListener(std::move(cb));
}

bool VeskLogger::IsKept(ELogType type)
{
    // An atomic read, so that a level below the minimum costs neither the lock nor a copy of the
    // message.
    return type >= minimalLogType.load();
}

void VeskLogger::Log(LogItem item)
{
    {
        const std::scoped_lock lock(setupMutex);
        if (!currentSetup)
            return;
        if (std::this_thread::get_id() != currentSetup->MainThread)
            return Delay(std::move(item));
    }
    // Raised after the lock is released, so that a listener can itself log without locking the
    // same mutex twice.
    EvLog.Raise(item);
}
}
