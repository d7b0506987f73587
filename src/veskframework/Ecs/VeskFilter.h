#pragma once

#include "veskframework/Ecs/VeskFilterCore.h"

#include <iterator>
#include <optional>

namespace Vesk::inline Ecs
{
// Component types as one value.
template <class... TComps>
struct VeskCompTypes
{
};

// A handle to the entities that match a filter, read with range-for. Filters of the same types are equal.
class VeskFilterBase
{
public:
    // One running iteration. It cannot be copied, so the iteration ends exactly once, however its body is left.
    class Enumerator
    {
    public:
        explicit Enumerator(VeskFilterCore& owner) : _owner(owner) { _owner.BeginIteration(); }
        Enumerator(const Enumerator&) = delete;
        Enumerator& operator=(const Enumerator&) = delete;
        ~Enumerator() { _owner.EndIteration(); }

        VeskEnt operator*() const { return _owner.Entities()[_cursor]; }
        void operator++() { ++_cursor; }
        bool operator==(std::default_sentinel_t) const { return _cursor >= _owner.Entities().size(); }

    private:
        VeskFilterCore& _owner;
        std::size_t _cursor = 0;
    };

    bool IsEmpty() const { return Core().Entities().empty(); }
    // The first entity; throws when there is none.
    VeskEnt GetAny() const;
    std::optional<VeskEnt> TryGetAny() const;

    Enumerator begin() const { return Enumerator(Core()); }
    std::default_sentinel_t end() const { return {}; }

    bool operator==(const VeskFilterBase&) const = default;
    std::size_t GetHashCode() const;

protected:
    VeskFilterBase() = default;

private:
    friend class VeskEcs;

    VeskFilterCore& Core() const;

    VeskFilterCore* _core = nullptr;
};

// The entities that have all these components. A system holds it by value: VeskFilter<A, B>::Exc<C> _filter.
template <class... TIncluded>
class VeskFilter : public VeskFilterBase
{
    static_assert(sizeof...(TIncluded) > 0, "a filter includes at least one component");

public:
    using Included = VeskCompTypes<TIncluded...>;
    using Excluded = VeskCompTypes<>;

    template <class... TExcluded>
    class Exc;
};

// Those of the enclosing filter's entities that have none of these components.
template <class... TIncluded>
template <class... TExcluded>
class VeskFilter<TIncluded...>::Exc : public VeskFilter<TIncluded...>
{
public:
    using Excluded = VeskCompTypes<TExcluded...>;
};
}
