/*
 * Carries an upgrade and its level before and after a purchase to the systems that react to it.
 */
#pragma once

#include "Game/Configs/ConfigUpgrade.h"
#include "veskframework/Pools/VeskEntries.h"

namespace Game::inline Features::inline Upgrades::inline Events
{
// A level of an upgrade was bought.
struct UpgradePurchasedEv : Vesk::IVeskEntrySignal
{
    void Set(const ConfigUpgrade& config, int oldLvl, int newLvl)
    {
        Config = &config;
        OldLvl = oldLvl;
        NewLvl = newLvl;
    }

    // Not owned, and null until Set is called.
    const ConfigUpgrade* Config = nullptr;
    int OldLvl = 0;
    int NewLvl = 0;
};
}
