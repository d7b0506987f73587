#pragma once

#include <memory>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace Vesk::inline Common
{
// Owns one object for each key type, lists them in creation order and destroys them in the reverse.
template <class TBase>
class VeskTypeMap
{
public:
    VeskTypeMap() = default;
    VeskTypeMap(const VeskTypeMap&) = delete;
    VeskTypeMap& operator=(const VeskTypeMap&) = delete;
    ~VeskTypeMap()
    {
        while (!_all.empty())
            _all.pop_back();
    }

    const std::vector<std::unique_ptr<TBase>>& All() const { return _all; }
    TBase& Get(std::type_index key) const { return *_map.at(key); }

    // create returns a unique_ptr to the new object and is called only when the key has none.
    template <class TCreate>
    TBase& GetOrAdd(std::type_index key, TCreate create)
    {
        if (const auto found = _map.find(key); found != _map.end())
            return *found->second;
        TBase& added = *_all.emplace_back(create());
        _map.emplace(key, &added);
        return added;
    }

private:
    std::unordered_map<std::type_index, TBase*> _map;
    std::vector<std::unique_ptr<TBase>> _all;
};
}
