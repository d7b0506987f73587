#pragma once

#include "modules/Analytics/Firebase/Components/EventDataFirebase.h"

#include <utility>

namespace TamrelModules::inline Analytics::inline Firebase::inline Components
{
// Events and user properties that wait for the SDK.
class DataSendBuffer
{
public:
    void CacheEvent(const EventDataFirebase& event) { _cachedEvents.push_back(event.GetCopy()); }

    // A later value replaces an earlier one of the same name, and keeps its place.
    void CacheProperty(std::string_view name, std::string_view value);

    void SendCached(IFirebaseSdk& sdk) const;
    void Dispose() { *this = {}; }

private:
    using Property = std::pair<std::string, std::string>;

    std::vector<EventDataFirebase> _cachedEvents;
    std::vector<Property> _props;
};
}
