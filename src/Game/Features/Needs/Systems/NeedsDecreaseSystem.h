/*
 * Holds a countdown for each need and the pools that connect repairs to need changes. Init must
 * come first, as Run uses the clock, the random source and the config that it fetches. Both ways
 * of lowering a need report through the same event pool.
 */
#pragma once

#include "Game/Features/Needs/NeedsEvents.h"
#include "Game/Features/Needs/NeedsService.h"
#include "Game/Features/Orders/OrdersEvents.h"
#include "engine/core/Time.h"
#include "veskframework/Systems/VeskSystem.h"

#include <array>

namespace Game::inline Features::inline Needs::inline Systems
{
// Lowers the needs: all of them with time, and a random one at each repair that the player starts.
class NeedsDecreaseSystem final : public Vesk::IVeskInitSystem, public Vesk::IVeskRunSystem
{
public:
    void Init(Vesk::IVeskSystemsInitData& initData) override;
    void Run() override;

private:
    void TireRandomNeed();

    Vesk::IVeskSignalRead<OrderRepairStartedEv>* _repairStartedEv = nullptr;
    Vesk::IVeskSignalWrite<NeedChangedEv>* _needChangedEv = nullptr;
    NeedsService* _needsService = nullptr;
    VESK_INJECT(NeedsDecreaseSystem, _repairStartedEv, _needChangedEv, _needsService);

    const Engine::Time* _time = nullptr;
    Engine::IRandom* _random = nullptr;
    const ConfigNeeds* _configNeeds = nullptr;
    // Same order as ALL_NEEDS; at 0 or below the need loses a step.
    std::array<float, ALL_NEEDS.size()> _secsLeftByNeed{};
};
}
