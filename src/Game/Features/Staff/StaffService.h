#pragma once

#include "Game/Configs/ConfigStaff.h"
#include "Game/Features/ServicesFwd.h"
#include "Game/Features/Staff/StaffEvents.h"
#include "veskframework/Pools/VeskSignalPool.h"
#include "veskframework/Services/VeskServiceBase.h"

namespace Game::inline Features::inline Staff
{
// Who is repairing: the player and each staff member do one repair at a time.
class StaffService final : public Vesk::VeskServiceBase
{
public:
    bool IsPlayerBusy() const { return _isPlayerBusy; }
    int CountBusy() const { return _countBusy; }
    int CountTotal() const;
    float GetFeeMs(float ms) const { return _configStaff->FeeMult * ms; }

    // The caller checks that the repairer is free.
    void SetBusy(bool isStaff, Vesk::IVeskSignalWrite<StaffStateChangedEv>& ev);
    void SetFree(bool isStaff, Vesk::IVeskSignalWrite<StaffStateChangedEv>& ev);

    void ResetStaff();

private:
    void InitImpl(Vesk::IVeskServicesInitData& initData, Vesk::IVeskServicesContext& services) override;

    void Occupy(bool isStaff);

    const ConfigStaff* _configStaff = nullptr;
    Vesk::VeskServiceLazy<TraitsService> _traitsService;
    bool _isPlayerBusy = false;
    int _countBusy = 0;
};
}
