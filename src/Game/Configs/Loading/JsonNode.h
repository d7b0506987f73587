#pragma once

#include "Game/Configs/Loading/ContentError.h"

#include <memory>
#include <string>
#include <vector>

namespace Game::inline Configs
{
// A value of a JSON file that knows its place. Asking it for what it is not throws a ContentError.
class JsonNode
{
public:
    // The top value of a file. Refuses an object that has a key twice.
    static JsonNode Load(const std::string& path);

    bool AsBool() const;
    int AsInt() const;
    float AsFloat() const;
    const std::string& AsString() const;

    std::vector<JsonNode> Items() const;

    std::vector<std::string> Keys() const;
    bool Has(const std::string& key) const;
    JsonNode Field(const std::string& key) const;
    void RefuseUnknownKeys(const std::vector<std::string>& known) const;

    const ContentPlace& Place() const { return _place; }
    [[noreturn]] void Fail(const std::string& fault) const { throw ContentError(_place, fault); }

private:
    // Keeps the JSON library out of this header.
    struct Value;

    JsonNode(std::shared_ptr<const Value> value, ContentPlace place)
        : _value(std::move(value)), _place(std::move(place))
    {
    }

    void Expect(bool isRightType, const char* type) const;

    std::shared_ptr<const Value> _value;
    ContentPlace _place;
};
}
