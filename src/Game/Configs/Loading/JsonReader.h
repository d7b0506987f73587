#pragma once

#include "Game/Configs/Loading/JsonNode.h"

#include <boost/describe/enum_from_string.hpp>
#include <boost/describe/members.hpp>
#include <boost/mp11/algorithm.hpp>

#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace Game::inline Configs
{
// Fills flags, numbers, texts, lists, and the enumerations and records that have a Boost description, from JSON.
// A reader of further types derives from it and hides Read, through which every nested value goes, or IsRequired.
template <typename Self>
class JsonReaderBase
{
public:
    template <typename T>
    void Read(const JsonNode& node, T& value)
    {
        if constexpr (std::is_same_v<T, bool>)
            value = node.AsBool();
        else if constexpr (std::is_same_v<T, int>)
            value = node.AsInt();
        else if constexpr (std::is_same_v<T, float>)
            value = node.AsFloat();
        else if constexpr (std::is_same_v<T, std::string>)
            value = node.AsString();
        else if constexpr (std::is_enum_v<T>)
            ReadEnum(node, value);
        else if constexpr (boost::describe::has_describe_members<T>::value)
            ReadRecord(node, value);
        else
            ReadList(node, value);
    }

    // Asked when the fields before this one are filled already.
    template <typename Record>
    bool IsRequired(const Record&, std::string_view /*field*/) const
    {
        return true;
    }

protected:
    // The object may have the known keys besides the record's fields, and no others.
    template <typename Record>
    void ReadRecord(const JsonNode& node, Record& record, std::vector<std::string> knownKeys = {})
    {
        namespace describe = boost::describe;
        using Fields = describe::describe_members<Record, describe::mod_any_access | describe::mod_inherited>;

        boost::mp11::mp_for_each<Fields>([&](auto field) { knownKeys.emplace_back(field.name); });
        node.RefuseUnknownKeys(knownKeys);
        boost::mp11::mp_for_each<Fields>([&](auto field) {
            if (node.Has(field.name) || Derived().IsRequired(record, field.name))
                Derived().Read(node.Field(field.name), record.*field.pointer);
        });
    }

    // Each item is read where it will stay.
    template <typename T>
    void AppendItems(const JsonNode& node, std::vector<T>& list)
    {
        const std::vector<JsonNode> items = node.Items();
        list.reserve(list.size() + items.size());
        for (const JsonNode& item : items)
            Derived().Read(item, list.emplace_back());
    }

private:
    template <typename T>
    void ReadList(const JsonNode& node, std::vector<T>& list)
    {
        list.clear();
        AppendItems(node, list);
    }

    template <typename Enum>
    static void ReadEnum(const JsonNode& node, Enum& value)
    {
        if (boost::describe::enum_from_string(node.AsString().c_str(), value))
            return;

        std::string names;
        boost::mp11::mp_for_each<boost::describe::describe_enumerators<Enum>>(
            [&](auto enumerator) { names.append(names.empty() ? "" : ", ").append(enumerator.name); });
        node.Fail("must be one of " + names);
    }

    Self& Derived() { return static_cast<Self&>(*this); }
};

// The reader of plain records, every field of which must be given.
class JsonReader : public JsonReaderBase<JsonReader>
{
};

// Throws a ContentError for any fault of the file.
template <typename T>
T ReadJsonFile(const std::string& path)
{
    T value{};
    JsonReader().Read(JsonNode::Load(path), value);
    return value;
}
}
