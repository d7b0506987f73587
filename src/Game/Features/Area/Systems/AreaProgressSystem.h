/*
 * Declares a system that turns purchases, money changes and relocations into progress values. The
 * totals and shares are kept in AreaService, so the private methods pass results through it and
 * depend on the order in which they are called.
 */
#pragma once

#include "Game/Features/Area/AreaEvents.h"
#include "Game/Features/Area/AreaService.h"
#include "Game/Features/Money/MoneyEvents.h"
#include "Game/Features/Money/MoneyService.h"
#include "Game/Features/Stands/StandsEvents.h"
#include "Game/Features/Stands/StandsService.h"
#include "veskframework/Systems/VeskSystem.h"

namespace Game::inline Features::inline Area::inline Systems
{
// Keeps the area's progress: the larger of the stands' levels and the money gathered towards them.
class AreaProgressSystem final : public Vesk::IVeskInitSystem, public Vesk::IVeskRunSystem
{
public:
    void Init(Vesk::IVeskSystemsInitData& initData) override;
    void Run() override;

private:
    void StartArea();
    void UpdateMsReqTotal();
    void UpdateMsSpentTotal();
    // A false flag reuses that share as last stored, while the overall value is worked out again
    // either way.
    void UpdateProgress(bool byStands, bool byMs);
    float GetProgressStands() const;
    // Divides by the required total, so UpdateMsReqTotal has to come first.
    float GetProgressMs() const;

    Vesk::IVeskSignalRead<AreaChangedEv>* _areaChangedEv = nullptr;
    Vesk::IVeskSignalRead<StandPurchasedEv>* _standPurchasedEv = nullptr;
    Vesk::IVeskSignalRead<MsChangedEv>* _msChangedEv = nullptr;
    // Added when the stands' share or the overall progress changes, but not for the money share
    // alone.
    Vesk::IVeskSignalWrite<AreaProgressChangedEv>* _areaProgressChangedEv = nullptr;
    AreaService* _areaService = nullptr;
    StandsService* _standsService = nullptr;
    MoneyService* _moneyService = nullptr;
    VESK_INJECT(AreaProgressSystem, _areaChangedEv, _standPurchasedEv, _msChangedEv, _areaProgressChangedEv,
                _areaService, _standsService, _moneyService);
};
}
