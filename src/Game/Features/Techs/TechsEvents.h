/*
 * Carries the tech together with its level before and after the purchase.
 */
#pragma once

#include "Game/Configs/ConfigTechs.h"
#include "veskframework/Pools/VeskEntries.h"

namespace Game::inline Features::inline Techs::inline Events
{
// A level of a tech was bought.
struct TechPurchasedEv : Vesk::IVeskEntrySignal
{
    void Set(const ConfigTech& config, int oldLvl, int newLvl)
    {
        Config = &config;
        OldLvl = oldLvl;
        NewLvl = newLvl;
    }

    // Points to the caller's configuration, which must outlive the event.
    const ConfigTech* Config = nullptr;
    int OldLvl = 0;
    int NewLvl = 0;
};
}
