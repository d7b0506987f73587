/*
 * Passes the frame boundary and a full clear on to every pool through the common pool interface,
 * so neither loop needs to know entry types.
 */
#include "veskframework/Pools/VeskPoolsContext.h"

namespace Vesk::inline Pools
{
void VeskPoolsContext::OnNextFrame()
{
    for (const auto& pool : _pools.All())
    {
        if (pool->NeedsNextFrame())
            pool->OnNextFrame();
    }
}

void VeskPoolsContext::Clear()
{
    for (const auto& pool : _pools.All())
        pool->Clear();
}

IVeskPoolInternal& VeskPoolsContext::GetOrAddPool(std::type_index entryType, PoolFactory create)
{
    return _pools.GetOrAdd(entryType, create);
}
}
