#pragma once

#include "modules/Analytics/Providers/IAnalyticsProvider.h"
#include "modules/Analytics/Sdks/IDtdSdk.h"
#include "modules/Common/Logs/ELogLevel.h"

#include <memory>
#include <stdexcept>
#include <vector>

namespace TamrelModules::inline Analytics::Extensions
{
// The first provider that is a T, or null.
template <typename T>
T* Get(const std::vector<std::unique_ptr<IAnalyticsProvider>>& providers)
{
    for (const auto& provider : providers)
        if (T* found = dynamic_cast<T*>(provider.get()))
            return found;
    return nullptr;
}

inline EDtdLogLevel ToDtd(ELogLevel level)
{
    if (level < ELogLevel::Error || level > ELogLevel::Verbose)
        throw std::out_of_range("level");
    return static_cast<EDtdLogLevel>(static_cast<int>(level) + static_cast<int>(EDtdLogLevel::Error));
}
}
