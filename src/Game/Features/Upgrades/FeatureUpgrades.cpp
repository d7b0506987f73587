/*
 * Registers the system that sells upgrade levels and the one that shows them in the shop.
 */
#include "Game/Features/Upgrades/FeatureUpgrades.h"

#include "Game/Features/Upgrades/Systems/UiUpgradesSystem.h"
#include "Game/Features/Upgrades/Systems/UpgradesSystem.h"

namespace Game::inline Features::inline Upgrades
{
FeatureUpgrades::FeatureUpgrades()
{
    AddSystems<UpgradesSystem, UiUpgradesSystem>();
}
}
