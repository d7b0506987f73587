#pragma once

#include "modules/Common/Logs/ELogLevel.h"

#include <string>

namespace TamrelModules::inline Analytics
{
class AnalyticsAdjustBase;

inline namespace Firebase
{
inline namespace Marketing
{
class AnalyticsFirebaseMarketingBase;
}
}

// Which back ends are on, and their settings. The two back-end objects must outlive the manager's use of them.
struct AnalyticsManagerConfig
{
    bool IsTester = false;
    bool IsDummyOn = false;
    bool IsDtdOn = false;
    bool IsTamrelOn = false;
    bool IsAdjustOn = false;
    bool IsFirebaseMarketingOn = false;
    bool IsFirebaseGameEventsOn = false;
    AnalyticsFirebaseMarketingBase* FirebaseMarketing = nullptr;
    bool IsFirebaseSendDuplicates = false;
    ELogLevel DtdLogLevel = ELogLevel::Error;
    std::string DtdAppKey;
    AnalyticsAdjustBase* Adjust = nullptr;
    ELogLevel AdjustLogLevel = ELogLevel::Error;
    std::string AdjustAppToken;
    ELogLevel TamrelLogLevel = ELogLevel::Error;
    float UpdateSessionTimeMins = 0;
    float RequestTimeoutSecs = 0;
};
}
