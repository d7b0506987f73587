#pragma once

#include <string>
#include <typeindex>

namespace Vesk::inline Common
{
// The name with all its namespaces, joined by dots: "Game.Features.Area.AreaService".
std::string TypeName(std::type_index type);

// The name without its namespaces: "AreaService".
std::string BareTypeName(std::type_index type);

template <class T>
std::string TypeName()
{
    return TypeName(typeid(T));
}

template <class T>
std::string BareTypeName()
{
    return BareTypeName(typeid(T));
}
}
