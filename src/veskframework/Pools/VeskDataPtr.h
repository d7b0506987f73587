#pragma once

#include <cstddef>
#include <typeindex>

namespace Vesk::inline Pools
{
// The handle of a data pool's entry. A default handle is valid for no pool.
class VeskDataPtr
{
public:
    VeskDataPtr() = default;

    bool operator==(const VeskDataPtr&) const = default;
    std::size_t GetHashCode() const { return (_dataType.hash_code() * 31 + _gen) * 31 + _entryPtr; }

private:
    template <class T>
    friend class VeskDataPool;

    VeskDataPtr(std::type_index dataType, int gen, int entryPtr) : _dataType(dataType), _gen(gen), _entryPtr(entryPtr)
    {
    }

    std::type_index _dataType = typeid(void);
    int _gen = 0;
    int _entryPtr = 0;
};
}

template <>
struct std::hash<Vesk::VeskDataPtr>
{
    std::size_t operator()(const Vesk::VeskDataPtr& ptr) const { return ptr.GetHashCode(); }
};
