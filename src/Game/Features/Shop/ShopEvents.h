#pragma once

#include "Game/Features/Shop/EShopTabId.h"
#include "veskframework/Pools/VeskEntries.h"

namespace Game::inline Features::inline Shop::inline Events
{
// A tab of the shop came into view.
struct ShopTabShownEv : Vesk::IVeskEntrySignal
{
    void Set(EShopTabId id) { Id = id; }

    EShopTabId Id{};
};
}
