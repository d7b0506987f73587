#pragma once

#include <compare>
#include <cstddef>
#include <string>

namespace Vesk::inline Ecs
{
// The handle of an entity: its id and the generation that the id had. A default handle is never alive.
class VeskEnt
{
public:
    VeskEnt() = default;

    int Id() const { return _id; }
    int Gen() const { return _gen; }

    // By generation, then by id.
    auto operator<=>(const VeskEnt&) const = default;
    std::size_t GetHashCode() const { return static_cast<std::size_t>(_gen) + _id; }
    std::string ToString() const { return std::to_string(_id) + '-' + std::to_string(_gen); }

private:
    friend class VeskEntities;

    VeskEnt(int id, int gen) : _gen(gen), _id(id) {}

    int _gen = 0;
    int _id = 0;
};
}

template <>
struct std::hash<Vesk::VeskEnt>
{
    std::size_t operator()(Vesk::VeskEnt ent) const { return ent.GetHashCode(); }
};
