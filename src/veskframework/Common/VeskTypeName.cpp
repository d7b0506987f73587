/*
 * Turns a type's mangled name into dotted text and can cut that down to its last part.
 */
#include "veskframework/Common/VeskTypeName.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <string_view>

namespace Vesk::inline Common
{
namespace
{
std::string Demangle(const char* symbol)
{
    const auto release = [](char* text) { std::free(text); };
    // The demangler allocates with malloc, so the buffer goes back through free; on failure it is
    // null and the raw symbol is used.
    const std::unique_ptr<char, decltype(release)> name(abi::__cxa_demangle(symbol, nullptr, nullptr, nullptr));
    return name ? name.get() : symbol;
}

void ReplaceAll(std::string& text, std::string_view from, std::string_view to)
{
    for (auto at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}
}

std::string TypeName(std::type_index type)
{
    std::string name = Demangle(type.name());
    ReplaceAll(name, "(anonymous namespace)::", "");
    ReplaceAll(name, "::", ".");
    return name;
}

std::string BareTypeName(std::type_index type)
{
    const std::string name = TypeName(type);
    // Dots inside template arguments belong to other names.
    const auto lastDot = name.rfind('.', name.find('<'));
    // "Game.Box<Game.Item>" is searched backwards from '<', finds the dot at 4 and gives
    // "Box<Game.Item>".
    return lastDot == std::string::npos ? name : name.substr(lastDot + 1);
}
}
