/*
 * Declares the checks that run over a loaded configuration, split by section and reached through
 * Run, with the rules themselves inherited privately from ValueRules.
 */
#pragma once

#include "Game/Configs/ConfigsCtx.h"
#include "Game/Configs/Loading/ValueRules.h"

namespace Game::inline Configs
{
// Refuses configuration that reads well but would crash the game or strand a player.
class ConfigChecks : private ValueRules
{
public:
    ConfigChecks(const ConfigsCtx& configs, const ValuePlaces& places) : ValueRules(places), _configs(configs) {}

    // Throws a ContentError for the first fault.
    void Run() const;

private:
    void CheckArea(const ConfigArea& area) const;
    void CheckStands(const ConfigArea& area) const;
    void CheckStand(const ConfigStand& stand, const ConfigArea& area) const;
    void CheckOrders(const ConfigArea& area) const;
    void CheckUpgrades(const ConfigArea& area) const;
    void CheckAreaOffers(const ConfigArea& area) const;
    void CheckIntervals(const std::vector<ConfigArea::IntervalDesc>& table) const;
    void CheckOffer(const ConfigFastOffer& offer) const;
    void CheckCars() const;
    void CheckTechs() const;
    void CheckNeeds() const;
    void CheckStorage() const;
    void CheckWashing() const;
    void CheckUx() const;

    // Defined in the source file, which is enough while only the methods there call it.
    template <typename Price>
    void CheckBonus(const ConfigTraitBonus& bonus, const std::vector<Price>& prices) const;

    // Held by reference, so the configuration must outlive this object and stay where it was read
    // for the noted places to match.
    const ConfigsCtx& _configs;
};
}
