#pragma once

#include "Game/Features/Shop/EShopTabId.h"
#include "veskframework/Pools/VeskEntries.h"

namespace Game::inline Features::inline Shop::inline Commands
{
// Makes a tab the shop's current one.
struct ShopTabSwitchCmd : Vesk::IVeskEntrySignal
{
    void Set(EShopTabId id) { Id = id; }

    EShopTabId Id{};
};
}
