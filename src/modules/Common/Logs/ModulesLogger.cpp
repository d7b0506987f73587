#include "modules/Common/Logs/ModulesLogger.h"

namespace TamrelModules::inline Common::inline Logs
{
void ModulesLogger::Init(ELogLevel logLevel)
{
    for (Channel* channel : {&EvLogInfo, &EvVerbose, &EvLogWarning, &EvLogError, &EvLogDummy})
        channel->Clear();
    _logLevel = logLevel;
}

void ModulesLogger::Raise(ELogLevel level, const Channel& channel, ELogTag tag, const std::string& msg)
{
    if (_logLevel >= level)
        channel.Raise(tag, msg);
}
}
