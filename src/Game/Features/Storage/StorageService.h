#pragma once

#include "Game/Features/ServicesFwd.h"
#include "Game/Features/Storage/StorageEvents.h"
#include "Game/Models/ModelGame.h"
#include "veskframework/Pools/VeskSignalPool.h"
#include "veskframework/Services/VeskServiceBase.h"

namespace Game::inline Features::inline Storage
{
// The spare details at hand. A count may exceed its capacity, which only limits what is bought.
class StorageService final : public Vesk::VeskServiceBase
{
public:
    int GetCount(const ConfigDetailId& id) const { return _model->DetailIdToCount.GetOr(id.Raw, 0); }
    int GetCountMax(const ConfigDetailId& id) const;

    // The units that still fit; never negative.
    int GetRoom(const ConfigDetailId& id) const;

    // Whether the current area has a built stand for the kind.
    bool IsKept(const ConfigDetailId& id) const;

    void ChangeCount(const ConfigDetailId& id, int delta, Vesk::IVeskSignalWrite<StorageCountChangedEv>& ev);

    // Leaves only the kinds of the built stands, each at its capacity.
    void ResetDetails();

private:
    void InitImpl(Vesk::IVeskServicesInitData& initData, Vesk::IVeskServicesContext& services) override;

    ModelStorage* _model = nullptr;
    Vesk::VeskServiceLazy<StandsService> _standsService;
    Vesk::VeskServiceLazy<TraitsService> _traitsService;
};
}
