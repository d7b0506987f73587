#pragma once

#include <cstddef>
#include <type_traits>
#include <vector>

namespace Vesk::inline Common::VeskArrayHelper
{
// Makes demandedIdx a valid index of a non-empty array by growing it to twice that index.
template <class T>
inline void ResizeOnDemand(std::vector<T>& array, int demandedIdx, std::type_identity_t<T> defaultVal = {})
{
    const auto index = static_cast<std::size_t>(demandedIdx);
    if (index >= array.size()) [[unlikely]]
        array.resize(index * 2, defaultVal);
}
}
