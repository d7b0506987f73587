/*
 * Gives the name of a load result by looking it up in the enumerator list that is described to
 * Boost.
 */
#include "vesksaves/ELoadResult.h"

#include <boost/describe/enum.hpp>
#include <boost/describe/enum_to_string.hpp>

#include <stdexcept>

namespace VeskSaves
{
// A new enumerator has to be listed here as well, or ToString throws for it.
BOOST_DESCRIBE_ENUM(ELoadResult, MainLoaded, BackupNewerLoaded, BackupNewerFailedMainLoaded, MainFailedBackupLoaded,
                    MainFailedBackupFailed, NoSaves)

std::string ToString(ELoadResult result)
{
    if (const char* name = boost::describe::enum_to_string(result, nullptr))
        return name;
    throw std::invalid_argument(std::to_string(static_cast<int>(result)) + " is not supported");
}
}
