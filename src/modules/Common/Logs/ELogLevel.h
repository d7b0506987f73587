#pragma once

#include <boost/describe/enum.hpp>

namespace TamrelModules::inline Common::inline Logs
{
// A larger value lets more through.
enum class ELogLevel
{
    Verbose = 3,
    Info = 2,
    Warning = 1,
    Error = 0,
};
BOOST_DESCRIBE_ENUM(ELogLevel, Verbose, Info, Warning, Error)
}
