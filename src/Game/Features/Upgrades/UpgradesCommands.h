#pragma once

#include "Game/Configs/ConfigUpgrade.h"
#include "veskframework/Pools/VeskEntries.h"

namespace Game::inline Features::inline Upgrades::inline Commands
{
// Buys the next level of an upgrade.
struct UpgradePurchaseCmd : Vesk::IVeskEntrySignal
{
    void Set(const ConfigUpgrade& config) { Config = &config; }

    const ConfigUpgrade* Config = nullptr;
};
}
