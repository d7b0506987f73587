#pragma once

#include <memory>
#include <typeindex>
#include <vector>

namespace Vesk::inline Reflection
{
// Classes registered with their direct base, so that one can be found and created by that base alone.
class VeskTypeCatalog
{
public:
    template <class T, class TDirectBase>
    void Register()
    {
        _entries.push_back(
            {typeid(T), typeid(TDirectBase), []() -> void* { return static_cast<TDirectBase*>(new T()); }});
    }

    // The registered classes outside the engine's, the system's and the framework's namespaces, in order.
    std::vector<std::type_index> EnumerateGameTypes() const;

    // A new object of the first game class whose direct base is TBase, or null.
    template <class TBase>
    std::unique_ptr<TBase> InstantiateGameTypeWithBaseType() const
    {
        static_assert(std::has_virtual_destructor_v<TBase>);
        const Entry* entry = FindGameType(typeid(TBase));
        return std::unique_ptr<TBase>(entry ? static_cast<TBase*>(entry->CreateAsBase()) : nullptr);
    }

private:
    // One registered class.
    struct Entry
    {
        std::type_index Type;
        std::type_index DirectBase;
        void* (*CreateAsBase)();
    };

    const Entry* FindGameType(std::type_index directBase) const;

    std::vector<Entry> _entries;
};
}
