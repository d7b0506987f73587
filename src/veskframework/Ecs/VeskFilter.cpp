/*
 * Gives filter handles read access to their shared core.
 */
#include "veskframework/Ecs/VeskFilter.h"

#include <functional>
#include <stdexcept>

namespace Vesk::inline Ecs
{
VeskEnt VeskFilterBase::GetAny() const
{
    if (IsEmpty())
        throw std::runtime_error("filter is empty");
    return Core().Entities().front();
}

std::optional<VeskEnt> VeskFilterBase::TryGetAny() const
{
    return IsEmpty() ? std::nullopt : std::optional(GetAny());
}

std::size_t VeskFilterBase::GetHashCode() const
{
    // Hashes the pointer that equality compares, so equal filters hash alike.
    return _core ? std::hash<VeskFilterCore*>()(_core) : 0;
}

VeskFilterCore& VeskFilterBase::Core() const
{
    // A default-built filter has no core until GetFilter sets it.
    if (!_core)
        throw std::logic_error("filter belongs to no world");
    return *_core;
}
}
