#pragma once

#include "Game/Configs/Loading/ContentError.h"

#include <map>
#include <typeindex>
#include <utility>

namespace Game::inline Configs
{
// Remembers where in the files each loaded value came from, so that a check can blame the value itself.
class ValuePlaces
{
public:
    template <typename T>
    void Add(const T& value, const ContentPlace& place)
    {
        _places.emplace(Key(&value, typeid(T)), place);
    }

    template <typename T>
    const ContentPlace& Of(const T& value) const
    {
        return _places.at(Key(&value, typeid(T)));
    }

private:
    // The type tells a record from its first field, which has the same address.
    using Key = std::pair<const void*, std::type_index>;

    std::map<Key, ContentPlace> _places;
};
}
