/*
 * Turns a model into CBOR bytes and back by walking its described fields, with the handling of
 * each value chosen at compile time from its type. Encode builds a tree of values with
 * Fields::Write, and Decode rebuilds the model from such a tree with Fields::Read; both recurse
 * through records, maps and arrays down to plain values. The two chains of type tests have to
 * agree, since a value must be read in the shape in which it was written. Reading throws on a
 * wrong kind or range, while a record's absent or null field keeps its default.
 */
#pragma once

#include "vesksaves/Cbor.h"
#include "vesksaves/SaveFormat.h"

#include <boost/describe/members.hpp>
#include <boost/mp11/algorithm.hpp>
#include <nlohmann/json.hpp>

#include <cmath>
#include <limits>
#include <stdexcept>
#include <type_traits>

// The types that a save can hold: bool, int, float, string, enumerations (by number), optionals, described records,
// lists, sets, and string-keyed maps that are filled with Add(key, value).
namespace VeskSaves::Fields
{
template <typename T>
concept Record = boost::describe::has_describe_members<T>::value;

// A list has a value_type too, so the whole type is compared: std::vector<int> is not
// std::optional<int> and goes on to the array branch.
template <typename T>
concept Optional = std::same_as<T, std::optional<typename T::value_type>>;

template <typename T>
concept Map = requires
{
    typename T::mapped_type;
};

// Exact types: a double matches no branch and fails to compile instead of being narrowed.
template <typename T>
concept Plain = std::same_as<T, bool> || std::same_as<T, int> || std::same_as<T, float> || std::same_as<T, std::string>;

// Visits the public members that T itself describes. Private and inherited ones are passed over,
// so they would not be saved.
template <Record T, typename Visit>
void ForEachField(Visit visit)
{
    boost::mp11::mp_for_each<boost::describe::describe_members<T, boost::describe::mod_public>>(visit);
}

template <typename T>
Cbor::Value Write(const T& source)
{
    if constexpr (Plain<T>)
        return source;
    else if constexpr (std::is_enum_v<T>)
        return static_cast<int>(source);
    else if constexpr (Optional<T>)
        return source ? Write(*source) : Cbor::Value();
    else if constexpr (Record<T>)
    {
        auto record = Cbor::Value::object();
        ForEachField<T>([&](auto field) { record[field.name] = Write(source.*field.pointer); });
        return record;
    }
    else if constexpr (Map<T>)
    {
        auto map = Cbor::Value::object();
        for (const auto& [key, item] : source)
            map[key] = Write(item);
        return map;
    }
    else
    {
        // Made an array up front so that an empty list is stored as one. A default value would
        // stay null, and Read would then bring back the field's default in place of the empty
        // list.
        auto array = Cbor::Value::array();
        for (const auto& item : source)
            array.push_back(Write(item));
        return array;
    }
}

// A number where the root record belongs gives "the root: expected a record".
inline void Expect(bool isMet, const char* field, const char* kind)
{
    if (!isMet)
        throw std::runtime_error(std::string(field) + ": expected " + kind);
}

template <Plain T>
T ReadPlain(const Cbor::Value& value, const char* name)
{
    // A double holds each int and float exactly, so the bounds are exact: 2147483648 is refused as
    // an int and does not wrap. NaN fails both comparisons. The callers test for a number first,
    // as get<double> throws on other kinds.
    const auto isInRange = [&](double min, double max) {
        return value.get<double>() >= min && value.get<double>() <= max;
    };
    using Limits = std::numeric_limits<T>;

    if constexpr (std::same_as<T, bool>)
        Expect(value.is_boolean(), name, "a flag");
    else if constexpr (std::same_as<T, std::string>)
        Expect(value.is_string(), name, "a text");
    else if constexpr (std::same_as<T, int>)
    {
        // A field that older versions kept as a float may hold a whole number in that form.
        const bool isWhole =
            value.is_number_integer() || (value.is_number() && std::trunc(value.get<double>()) == value.get<double>());
        // A stored 3.0 is read as 3, while 3.5 is refused. An infinite number equals its own
        // truncation, so it is the range that stops it.
        Expect(isWhole && isInRange(Limits::min(), Limits::max()), name, "a 32-bit integer");
    }
    else
        Expect(value.is_number() && isInRange(Limits::lowest(), Limits::max()), name, "a finite number");
    return value.get<T>();
}

// The name is that of the nearest field, for the failure's message.
template <typename T>
T Read(const Cbor::Value& value, const char* name)
{
    if constexpr (Plain<T>)
        return ReadPlain<T>(value, name);
    else if constexpr (std::is_enum_v<T>)
        return static_cast<T>(ReadPlain<int>(value, name));
    else if constexpr (Optional<T>)
        return value.is_null() ? T() : T(Read<typename T::value_type>(value, name));
    else if constexpr (Record<T>)
    {
        Expect(value.is_object(), name, "a record");
        // Starts from the defaults of T, which is how a save written before a field existed still
        // loads. Names in the file that T does not describe are never looked up.
        T record{};
        ForEachField<T>([&](auto field) {
            auto& target = record.*field.pointer;
            if (const auto stored = value.find(field.name); stored != value.end() && !stored->is_null())
                target = Read<std::remove_reference_t<decltype(target)>>(*stored, field.name);
        });
        return record;
    }
    else if constexpr (Map<T>)
    {
        Expect(value.is_object(), name, "a map");
        T map;
        for (const auto& [key, item] : value.items())
            map.Add(key, Read<typename T::mapped_type>(item, name));
        return map;
    }
    else
    {
        Expect(value.is_array(), name, "an array");
        T items;
        // Inserting at the end suits both lists and sets; a set takes the position as a hint and
        // drops repeats.
        for (const Cbor::Value& item : value)
            items.insert(items.end(), Read<typename T::value_type>(item, name));
        return items;
    }
}
}

namespace VeskSaves
{
template <SaveModel T>
std::string SaveFormat<T>::Encode(const T& model)
{
    std::string bytes = Cbor::Write(Fields::Write(model));

    // Bytes that the next start would refuse, such as an infinite number, must not replace a good save.
    Decode(bytes);
    return bytes;
}

// Has three outcomes: a model, an empty optional when the root is null, and an exception when a
// check fails.
template <SaveModel T>
std::optional<T> SaveFormat<T>::Decode(std::string_view bytes)
{
    return Fields::Read<std::optional<T>>(Cbor::Read(bytes), "the root");
}
}
