#pragma once

#include <type_traits>
#include <typeindex>

namespace Vesk::inline Ordering::inline Attributes
{
// Identifies a system class even where it is only declared, which typeid of the class itself cannot.
template <class TSystem>
std::type_index VeskSystemId()
{
    return typeid(std::type_identity<TSystem>);
}

// The named system runs before the marked one.
struct VeskAfterAttribute
{
    std::type_index PrevSystem;
};

// The named system runs after the marked one.
struct VeskBeforeAttribute
{
    std::type_index NextSystem;
};

// The marked system runs in a batch after the unmarked ones; a larger priority runs later.
struct VeskAfterAllAttribute
{
    explicit VeskAfterAllAttribute(int priority = 0);

    int Priority;
};

// The marked system runs in a batch before the unmarked ones; a larger priority runs earlier.
struct VeskBeforeAllAttribute
{
    explicit VeskBeforeAllAttribute(int priority = 0);

    int Priority;
};

// The short forms, for VESK_ORDER.
using VeskAfterAll = VeskAfterAllAttribute;
using VeskBeforeAll = VeskBeforeAllAttribute;

template <class TPrevSystem>
VeskAfterAttribute VeskAfter()
{
    return {VeskSystemId<TPrevSystem>()};
}

template <class TNextSystem>
VeskBeforeAttribute VeskBefore()
{
    return {VeskSystemId<TNextSystem>()};
}
}
