#pragma once

#include "Game/Configs/ConfigTechs.h"
#include "veskframework/Pools/VeskEntries.h"

namespace Game::inline Features::inline Techs::inline Commands
{
// Buys the next level of a tech.
struct TechPurchaseCmd : Vesk::IVeskEntrySignal
{
    void Set(const ConfigTech& config) { Config = &config; }

    const ConfigTech* Config = nullptr;
};
}
