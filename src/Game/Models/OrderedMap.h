#pragma once

#include <algorithm>
#include <initializer_list>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace Game::inline Models
{
// A map of a few entries that keeps them in the order in which they were added. Adding or removing an entry
// invalidates references to the others.
template <typename Key, typename Value>
class OrderedMap
{
public:
    using key_type = Key;
    using mapped_type = Value;
    using value_type = std::pair<Key, Value>;
    using const_iterator = typename std::vector<value_type>::const_iterator;

    OrderedMap() = default;

    OrderedMap(std::initializer_list<value_type> entries)
    {
        for (const auto& [key, value] : entries)
            Add(key, value);
    }

    const_iterator begin() const { return _entries.begin(); }
    const_iterator end() const { return _entries.end(); }
    int Count() const { return static_cast<int>(_entries.size()); }
    bool IsEmpty() const { return _entries.empty(); }
    bool Contains(const Key& key) const { return Find(key) != nullptr; }

    // Null when the key is missing.
    const Value* Find(const Key& key) const
    {
        const auto entry = std::find_if(begin(), end(), [&](const value_type& each) { return each.first == key; });
        return entry == end() ? nullptr : &entry->second;
    }
    Value* Find(const Key& key) { return const_cast<Value*>(std::as_const(*this).Find(key)); }

    // Throws std::out_of_range when the key is missing.
    const Value& At(const Key& key) const
    {
        if (const Value* value = Find(key))
            return *value;
        throw std::out_of_range(Name(key) + " is not in the map");
    }
    Value& At(const Key& key) { return const_cast<Value&>(std::as_const(*this).At(key)); }

    Value GetOr(const Key& key, Value fallback) const
    {
        const Value* value = Find(key);
        return value ? *value : fallback;
    }

    // Throws std::invalid_argument when the key is already there.
    Value& Add(const Key& key, Value value)
    {
        if (Contains(key))
            throw std::invalid_argument(Name(key) + " is already in the map");
        return _entries.emplace_back(key, std::move(value)).second;
    }

    // A missing key is added with the given value.
    Value& GetOrAdd(const Key& key, Value value = {})
    {
        Value* present = Find(key);
        return present ? *present : Add(key, std::move(value));
    }

    // A key that is already there keeps its place.
    void Set(const Key& key, Value value) { GetOrAdd(key) = std::move(value); }

    // Tells whether the key was there.
    bool Remove(Key key)
    {
        return std::erase_if(_entries, [&](const value_type& each) { return each.first == key; }) > 0;
    }

    void Clear() { _entries.clear(); }

    // Equal maps hold the same entries in the same order.
    bool operator==(const OrderedMap&) const = default;

private:
    static std::string Name(const Key& key)
    {
        if constexpr (std::is_same_v<Key, std::string>)
            return "the key \"" + key + '"';
        else if constexpr (std::is_integral_v<Key>)
            return "the key " + std::to_string(key);
        else
            return "the key";
    }

    std::vector<value_type> _entries;
};
}
