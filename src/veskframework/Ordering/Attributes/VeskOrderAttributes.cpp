/*
 * Builds the batch markers and validates their priorities; zero is the lowest accepted.
 */
#include "veskframework/Ordering/Attributes/VeskOrderAttributes.h"

#include <stdexcept>

namespace Vesk::inline Ordering::inline Attributes
{
namespace
{
int CheckPriority(int priority)
{
    if (priority < 0)
        throw std::invalid_argument("priority must be >= 0");
    return priority;
}
}

// The check runs while the member is initialised, so a negative argument yields no marker.
VeskAfterAllAttribute::VeskAfterAllAttribute(int priority) : Priority(CheckPriority(priority)) {}

VeskBeforeAllAttribute::VeskBeforeAllAttribute(int priority) : Priority(CheckPriority(priority)) {}
}
