/*
 * Answers queries on the registered classes by scanning them in registration order and keeping the
 * game types, which are told apart by how their type name begins.
 */
#include "veskframework/Reflection/VeskTypeCatalog.h"

#include "veskframework/Common/VeskTypeName.h"

#include <algorithm>

namespace Vesk::inline Reflection
{
namespace
{
bool IsGameType(std::type_index type)
{
    const std::string name = TypeName(type);
    return !name.starts_with("Engine") && !name.starts_with("System") && !name.starts_with("Vesk");
}
}

std::vector<std::type_index> VeskTypeCatalog::EnumerateGameTypes() const
{
    std::vector<std::type_index> types;
    for (const Entry& entry : _entries)
    {
        if (IsGameType(entry.Type))
            types.push_back(entry.Type);
    }
    return types;
}

const VeskTypeCatalog::Entry* VeskTypeCatalog::FindGameType(std::type_index directBase) const
{
    const auto found = std::ranges::find_if(
        _entries, [&](const Entry& entry) { return entry.DirectBase == directBase && IsGameType(entry.Type); });
    // The pointer leads into _entries, so it is good only until the next Register, which may
    // reallocate the vector.
    return found == _entries.end() ? nullptr : &*found;
}
}
