#pragma once

#include <boost/describe/enum.hpp>

namespace TamrelModules::inline Common::inline Logs
{
// The module that a message comes from.
enum class ELogTag
{
    AbModes = 0,
    Ads = 1,
    Analytics = 2,
    Web = 3,
    DeviceUtils = 4,
    Crawler = 5,
    Cultures = 6,
    Offline = 7,
    TesterDetection = 9,
    CustomServerData = 11,
    Consent = 12,
};
BOOST_DESCRIBE_ENUM(ELogTag, AbModes, Ads, Analytics, Web, DeviceUtils, Crawler, Cultures, Offline, TesterDetection,
                    CustomServerData, Consent)
}
