#pragma once

#include "veskframework/Pools/VeskDataPtr.h"

#include <any>
#include <string>

namespace Game::inline Helpers
{
// A free payload, whose meaning its writer and its reader agree on.
struct VariantData
{
    int Int = 0;
    std::string Str;
    Vesk::VeskDataPtr Ptr;
    // A pointer to any object, or nothing.
    std::any Ref;
};
}
