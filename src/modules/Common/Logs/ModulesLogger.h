#pragma once

#include "engine/core/SharedEvent.h"
#include "modules/Common/Logs/ELogLevel.h"
#include "modules/Common/Logs/ELogTag.h"

#include <string>

namespace TamrelModules::inline Common::inline Logs
{
// The process-wide channels through which the modules report to their host.
class ModulesLogger
{
public:
    using Channel = Engine::SharedEvent<ELogTag, const std::string&>;

    ModulesLogger() = delete;

    // Drops every subscriber, so the host subscribes afterwards.
    static void Init(ELogLevel logLevel);
    static ELogLevel LogLevel() { return _logLevel; }

    static void Verbose(ELogTag tag, const std::string& msg) { Raise(ELogLevel::Verbose, EvVerbose, tag, msg); }
    static void Info(ELogTag tag, const std::string& msg) { Raise(ELogLevel::Info, EvLogInfo, tag, msg); }
    static void Warning(ELogTag tag, const std::string& msg) { Raise(ELogLevel::Warning, EvLogWarning, tag, msg); }
    static void Error(ELogTag tag, const std::string& msg) { Raise(ELogLevel::Error, EvLogError, tag, msg); }

    // For the simulated providers, whose only output this is: it passes at any level.
    static void Dummy(ELogTag tag, const std::string& msg) { EvLogDummy.Raise(tag, msg); }

    static inline Channel EvLogInfo;
    static inline Channel EvVerbose;
    static inline Channel EvLogWarning;
    static inline Channel EvLogError;
    static inline Channel EvLogDummy;

private:
    static void Raise(ELogLevel level, const Channel& channel, ELogTag tag, const std::string& msg);

    static inline ELogLevel _logLevel = ELogLevel::Error;
};
}
