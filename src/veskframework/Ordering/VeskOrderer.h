#pragma once

#include "veskframework/Reflection/VeskReflection.h"

#include <vector>

namespace Vesk::inline Ordering::VeskOrderer
{
using SystemTypes = std::vector<const VeskReflection::SystemType*>;

// Puts the writers of each per-frame signal before its readers and applies the annotations; the given order stands
// wherever nothing else decides. An annotation that names a system outside the list has no effect.
void Order(SystemTypes& systems, bool isVerboseSanitizing = false);
}
