/*
 * Setting a name again replaces its value and moves it to the end, which counts when two strings
 * are compared.
 */
#include "engine/locales/LocalizedString.h"

namespace Engine
{
void LocalizedString::SetVariable(const std::string& name, std::string value)
{
    std::erase_if(Variables, [&](const auto& variable) { return variable.first == name; });
    Variables.emplace_back(name, std::move(value));
}
}
