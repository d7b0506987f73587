#pragma once

#include <string>
#include <utility>
#include <vector>

namespace Engine
{
// Names an entry of the string table, with the values of the variables that its text holds as "{name}".
struct LocalizedString
{
    std::string Entry;
    std::vector<std::pair<std::string, std::string>> Variables;

    void SetVariable(const std::string& name, std::string value);

    bool operator==(const LocalizedString&) const = default;
};
}
