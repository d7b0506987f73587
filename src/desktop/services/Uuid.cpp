/*
 * Makes random UUIDs as text, with a new generator for each call.
 */
#include "desktop/services/Uuid.h"

#include <boost/uuid/random_generator.hpp>
#include <boost/uuid/uuid_io.hpp>

namespace Desktop
{
std::string NewUuid()
{
    return boost::uuids::to_string(boost::uuids::random_generator()());
}
}
