/*
 * Wraps parsed JSON in nodes that know their file and path, so that each fault can name its place.
 * Load reads and parses a file into one shared document, and Items and Field step down from there,
 * extending the path as they go. Each node shares ownership of the document, so it stays usable
 * after the node it came from is gone. The As methods check the type before they convert, which
 * keeps the library's own type errors from reaching the caller.
 */
#include "Game/Configs/Loading/JsonNode.h"

#include "engine/storage/Files.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <limits>
#include <set>
#include <system_error>

namespace Game::inline Configs
{
// One spot in a document. Json must refer into Document, which Part keeps true by passing the same
// owner on.
struct JsonNode::Value
{
    std::shared_ptr<const Value> Part(const nlohmann::json& part) const
    {
        return std::make_shared<const Value>(Value{Document, part});
    }

    std::shared_ptr<const nlohmann::json> Document;
    const nlohmann::json& Json;
};

namespace
{
// 16 << 20 is 16,777,216 bytes, or 16 MiB.
constexpr std::size_t MAX_FILE_SIZE = 16 << 20;

// The library would let the later of two equal keys win in silence.
nlohmann::json ParseWithUniqueKeys(const std::string& text, const std::string& path)
{
    using Event = nlohmann::json::parse_event_t;
    // One set of keys for each object that is still open, the innermost last. So {"a": {"b": 1},
    // "b": 2} passes, as each "b" is in its own set, while {"b": 1, "b": 2} fails on the second.
    std::vector<std::set<std::string>> openObjects;
    return nlohmann::json::parse(text, [&](int, Event event, const nlohmann::json& parsed) {
        if (event == Event::object_start)
            openObjects.emplace_back();
        else if (event == Event::object_end)
            openObjects.pop_back();
        else if (event == Event::key && !openObjects.back().insert(parsed.get<std::string>()).second)
            throw ContentError({path, parsed.get<std::string>()}, "is given twice");
        // Returning false would drop the value from the result.
        return true;
    });
}

nlohmann::json ParseFile(const std::string& path)
{
    try
    {
        return ParseWithUniqueKeys(Engine::ReadFile(path, MAX_FILE_SIZE), path);
    }
    catch (const std::system_error& error)
    {
        throw ContentError({path}, "cannot be read: " + error.code().message());
    }
    catch (const nlohmann::json::exception& error)
    {
        // The text starts with the library's error code in brackets.
        const std::string text = error.what();
        // Cuts up to the first space. Without a space, find gives npos, npos + 1 wraps to 0 and
        // the whole text stays.
        throw ContentError({path}, text.substr(text.find(' ') + 1));
    }
}

ContentPlace PlaceOfField(const ContentPlace& object, const std::string& key)
{
    return {object.File, object.Field.empty() ? key : object.Field + '.' + key};
}
}

JsonNode JsonNode::Load(const std::string& path)
{
    const auto document = std::make_shared<const nlohmann::json>(ParseFile(path));
    return {std::make_shared<const Value>(Value{document, *document}), {path}};
}

bool JsonNode::AsBool() const
{
    Expect(_value->Json.is_boolean(), "true or false");
    return _value->Json.get<bool>();
}

int JsonNode::AsInt() const
{
    Expect(_value->Json.is_number_integer(), "a whole number");
    // Goes through double so that a large number is not wrapped before the range check: 4294967296
    // is refused instead of turning into 0. Every int is exact in a double. A number written as
    // 3.0 has already been refused.
    const auto number = _value->Json.get<double>();
    if (number < std::numeric_limits<int>::min() || number > std::numeric_limits<int>::max())
        Fail("is too large");
    return static_cast<int>(number);
}

float JsonNode::AsFloat() const
{
    // Whole numbers are accepted too.
    Expect(_value->Json.is_number(), "a number");
    const auto number = _value->Json.get<double>();
    if (std::abs(number) > std::numeric_limits<float>::max())
        Fail("is too large");
    return static_cast<float>(number);
}

// The reference points into the document, so it lasts only while some node of that document does.
const std::string& JsonNode::AsString() const
{
    Expect(_value->Json.is_string(), "a text");
    return _value->Json.get_ref<const std::string&>();
}

std::vector<JsonNode> JsonNode::Items() const
{
    Expect(_value->Json.is_array(), "a list");
    std::vector<JsonNode> items;
    // The size before the push is the index of the item, so the first one gets "[0]".
    for (const nlohmann::json& item : _value->Json)
        items.push_back({_value->Part(item), {_place.File, _place.Field + '[' + std::to_string(items.size()) + ']'}});
    return items;
}

// The library keeps keys sorted, so they come in that order and not in the order of the file.
std::vector<std::string> JsonNode::Keys() const
{
    Expect(_value->Json.is_object(), "an object");
    std::vector<std::string> keys;
    for (const auto& field : _value->Json.items())
        keys.push_back(field.key());
    return keys;
}

bool JsonNode::Has(const std::string& key) const
{
    Expect(_value->Json.is_object(), "an object");
    return _value->Json.contains(key);
}

JsonNode JsonNode::Field(const std::string& key) const
{
    // The fault names the place where the field should have been, not the object around it.
    if (!Has(key))
        throw ContentError(PlaceOfField(_place, key), "is missing");
    return {_value->Part(_value->Json.at(key)), PlaceOfField(_place, key)};
}

void JsonNode::RefuseUnknownKeys(const std::vector<std::string>& known) const
{
    for (const std::string& key : Keys())
    {
        if (std::ranges::find(known, key) == known.end())
            Field(key).Fail("is not a known field");
    }
}

void JsonNode::Expect(bool isRightType, const char* type) const
{
    if (!isRightType)
        Fail(std::string("must be ") + type);
}
}
