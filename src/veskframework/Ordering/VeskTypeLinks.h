#pragma once

#include <typeindex>
#include <unordered_map>
#include <vector>

namespace Vesk::inline Ordering
{
using VeskTypes = std::vector<std::type_index>;

// Maps a type to a set of types. Keys and sets keep insertion order, which decides the run order of systems.
class VeskTypeLinks
{
public:
    void Add(std::type_index from, std::type_index to);

    const VeskTypes& Keys() const { return _keys; }
    // Empty for a type without links.
    const VeskTypes& Get(std::type_index from) const;
    // Every type that links lead to, depth first, each once.
    VeskTypes GetTransitive(std::type_index from) const;

private:
    void Walk(std::type_index from, VeskTypes& walked) const;

    VeskTypes _keys;
    std::unordered_map<std::type_index, VeskTypes> _links;
};

bool Contains(const VeskTypes& types, std::type_index type);
}
