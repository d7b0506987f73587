#include "modules/Analytics/Firebase/Components/DataSendBuffer.h"

#include "modules/Common/Logs/ModulesLogger.h"

#include <algorithm>

namespace TamrelModules::inline Analytics::inline Firebase::inline Components
{
void DataSendBuffer::CacheProperty(std::string_view name, std::string_view value)
{
    const auto known = std::ranges::find(_props, name, &Property::first);
    if (known == _props.end())
        _props.emplace_back(name, value);
    else
        known->second = value;
}

void DataSendBuffer::SendCached(IFirebaseSdk& sdk) const
{
    for (const EventDataFirebase& event : _cachedEvents)
    {
        event.ReportEvent(sdk);
        ModulesLogger::Verbose(ELogTag::Analytics, "[Firebase Buffer] Cached event has been reported: " + event.Name());
    }
    for (const auto& [name, value] : _props)
    {
        sdk.SetUserProperty(name, value);
        ModulesLogger::Verbose(ELogTag::Analytics,
                               "[Firebase Buffer] Cached prop has been reported: " + name + ", " + value);
    }
}
}
