/*
 * Turns a system object into a plain description for ordering: its type, its id, the services and
 * pool views it uses, and its annotations. DescribeSystem gathers the lists declared with
 * VESK_INJECT and VESK_ORDER, which VeskList walks from the object's own class to its bases.
 * Classify looks at the static type of a listed field and not at its value, so the pointers need
 * not be filled yet.
 */
#pragma once

#include "veskframework/Ordering/Attributes/VeskOrderAttributes.h"
#include "veskframework/Pools/VeskDataPool.h"
#include "veskframework/Pools/VeskNfSignalPool.h"
#include "veskframework/Pools/VeskSignalPool.h"
#include "veskframework/Reflection/VeskDescribe.h"
#include "veskframework/Services/VeskServiceBase.h"

#include <concepts>
#include <optional>
#include <typeindex>
#include <variant>
#include <vector>

namespace Vesk::inline Reflection::VeskReflection
{
enum class EKind
{
    Service,
    SignalRead,
    SignalWrite,
    NfSignalRead,
    NfSignalWrite,
    DataGet,
    DataFull
};

// A system's use of a service or a pool. Type is the service's class or the pool's entry type.
struct SystemField
{
    EKind Kind;
    std::type_index Type;

    // Both members count, so reading and writing the same signal are two different uses.
    bool operator==(const SystemField&) const = default;
};

using Attribute = std::variant<VeskAfterAttribute, VeskBeforeAttribute, VeskAfterAllAttribute, VeskBeforeAllAttribute>;

// Everything that ordering needs to know about a system class.
struct SystemType
{
    std::type_index Type;
    // What annotations of other systems call it.
    std::type_index Id;
    std::vector<SystemField> Fields;
    std::vector<Attribute> Attributes;
};

namespace Detail
{
// The empty default marks a template that is not a pool view, and the constraint on Classify then
// drops that overload.
template <template <class> class TView>
inline constexpr std::optional<EKind> VIEW_KIND = std::nullopt;
template <>
inline constexpr std::optional<EKind> VIEW_KIND<IVeskSignalRead> = EKind::SignalRead;
template <>
inline constexpr std::optional<EKind> VIEW_KIND<IVeskSignalWrite> = EKind::SignalWrite;
template <>
inline constexpr std::optional<EKind> VIEW_KIND<IVeskNfSignalRead> = EKind::NfSignalRead;
template <>
inline constexpr std::optional<EKind> VIEW_KIND<IVeskNfSignalWrite> = EKind::NfSignalWrite;
template <>
inline constexpr std::optional<EKind> VIEW_KIND<IVeskDataGet> = EKind::DataGet;
template <>
inline constexpr std::optional<EKind> VIEW_KIND<IVeskDataFull> = EKind::DataFull;

// The fallback for a listed field that is neither a service pointer nor a view pointer. A
// VeskServiceLazy member lands here, for example, and is left out of the description.
template <class TField>
std::optional<SystemField> Classify(std::type_identity<TField>)
{
    return std::nullopt;
}

// TService must be a complete type here, because derived_from has to see its bases.
template <std::derived_from<VeskServiceBase> TService>
std::optional<SystemField> Classify(std::type_identity<TService*>)
{
    return SystemField{EKind::Service, typeid(TService)};
}

// Splits a view pointer into its template and its entry type: IVeskSignalRead<T>* gives SignalRead
// with the type of T.
template <template <class> class TView, class T>
requires(VIEW_KIND<TView>.has_value()) std::optional<SystemField> Classify(std::type_identity<TView<T>*>)
{
    return SystemField{*VIEW_KIND<TView>, typeid(T)};
}
}

// The services and pool views among the fields listed with VESK_INJECT.
template <class TSystem>
std::vector<SystemField> EnumerateSystemFields(TSystem& system)
{
    std::vector<SystemField> fields;
    VeskFieldsList::ForEach(system, [&]<class TField>(TField&) {
        if (const auto field = Detail::Classify(std::type_identity<TField>{}))
            fields.push_back(*field);
    });
    return fields;
}

// The annotations listed with VESK_ORDER.
template <class TSystem>
std::vector<Attribute> EnumerateAttributes(TSystem& system)
{
    std::vector<Attribute> attributes;
    // Each annotation converts to a temporary variant, so listing something that fits none of the
    // four alternatives does not compile.
    VeskAttributesList::ForEach(system, [&](const Attribute& attribute) { attributes.push_back(attribute); });
    return attributes;
}

template <class TSystem>
SystemType DescribeSystem(TSystem& system)
{
    // The static type decides both the id and the lists, so the system has to be passed as its
    // concrete class. Through a base reference, the lists of the derived class would be missed.
    return {typeid(TSystem), VeskSystemId<TSystem>(), EnumerateSystemFields(system), EnumerateAttributes(system)};
}
}
