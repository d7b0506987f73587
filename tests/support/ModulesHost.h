/*
 * Lets tests run the service modules on a hand-stepped loop with fake services. Log messages from
 * the modules' shared channels are gathered in Lines, and the environments built here give the
 * modules the host's own loop, preferences and fakes. A test starts a task, lets Finish step it to
 * its end, and then reads the lines and recorded calls.
 */
#pragma once

#include "engine/storage/Preferences.h"
#include "modules/Analytics/AnalyticsEnvironment.h"
#include "modules/Common/DetectionEnvironment.h"
#include "modules/Common/Logs/ModulesLogger.h"
#include "support/FakeDevice.h"
#include "support/FakeServices.h"
#include "support/FrameLoop.h"
#include "support/TempFolder.h"

namespace Testing
{
// Hosts the service modules without a game, and hears all that they log: "Warning Cultures: the message".
struct ModulesHost : FrameLoop, FakeServices
{
    ModulesHost() { Listen(TamrelModules::ELogLevel::Verbose); }

    void Listen(TamrelModules::ELogLevel level)
    {
        using TamrelModules::ModulesLogger;
        ModulesLogger::Init(level);
        Hear(ModulesLogger::EvVerbose, "Verbose");
        Hear(ModulesLogger::EvLogInfo, "Info");
        Hear(ModulesLogger::EvLogWarning, "Warning");
        Hear(ModulesLogger::EvLogError, "Error");
        Hear(ModulesLogger::EvLogDummy, "Dummy");
    }

    void Hear(TamrelModules::ModulesLogger::Channel& channel, const std::string& name)
    {
        // The name is captured by value, since the handler outlives the argument.
        Subscriptions.push_back(channel.Subscribe([this, name](TamrelModules::ELogTag tag, const std::string& msg) {
            Lines.push_back(name + ' ' + Engine::EnumName(tag) + ": " + msg);
        }));
    }

    // Empties the list, so the next call returns only what was logged since.
    std::vector<std::string> TakeLines() { return std::exchange(Lines, {}); }

    // Steps frames until the task is done.
    template <typename T>
    T Finish(Engine::Task<T> task)
    {
        // There is no time limit: a task that waits for a silent request would keep this stepping
        // forever.
        while (!task.IsDone())
            Step();
        return task.TakeResult();
    }

    TamrelModules::DetectionEnvironment ForDetection(std::string endpoint = "https://service.test")
    {
        return {Loop, Preferences, Device, Http, std::move(endpoint)};
    }

    TamrelModules::AnalyticsEnvironment ForAnalytics(std::string version = "1.0")
    {
        return {Loop, Preferences, Device, Dtd, Firebase, std::move(version)};
    }

    TempFolder Folder;
    // Needs Folder, declared just above, and Console, which the FrameLoop base has already built.
    Engine::Preferences Preferences{Folder / "preferences.json", Console};
    FakeDevice Device;
    std::vector<std::string> Lines;
    // Declared after Lines and so destroyed before it, as the handlers write there.
    std::vector<Engine::Subscription> Subscriptions;
};
}
