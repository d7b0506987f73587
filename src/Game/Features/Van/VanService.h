#pragma once

#include "Game/Configs/ConfigStorage.h"
#include "Game/Features/ServicesFwd.h"
#include "Game/Features/Storage/DetailAmount.h"
#include "Game/Features/Van/VanEvents.h"
#include "Game/Models/ModelGame.h"
#include "veskframework/Pools/VeskSignalPool.h"
#include "veskframework/Services/VeskServiceBase.h"

#include <ranges>

namespace Game::inline Features::inline Van
{
// The delivery van: its cargo, which stays aboard for the whole trip, and the trip's countdown.
class VanService final : public Vesk::VeskServiceBase
{
public:
    // A DetailAmount for each kind aboard, in the order of loading. The cargo must not change during the loop.
    auto EnumCargo() const
    {
        return std::views::transform(_model->VanDetailIdToCount, [this](const auto& entry) {
            return DetailAmount{&ToDetailId(entry.first), entry.second};
        });
    }

    int CargoCountCurr() const { return _cargoCountCurr; }
    int CargoCountMax() const;
    float SendCostMs() const { return _sendCostMs; }
    int GetCount(const ConfigDetailId& id) const { return _model->VanDetailIdToCount.GetOr(id.Raw, 0); }

    void ChangeCount(const ConfigDetailId& id, int delta, Vesk::IVeskSignalWrite<VanCargoChangedEv>& ev);
    void Clear(Vesk::IVeskSignalWrite<VanCargoChangedEv>& ev);

    bool IsGoing() const { return SecsLeft() > 0; }
    float Duration() const;
    void Send() { _model->VanSecsLeft = Duration(); }
    VanPathPos GetPathPos() const;
    float SecsLeft() const { return _model->VanSecsLeft; }

    // True when the trip ends with these seconds.
    bool TryPopSecsLeft(float secs);

    void ResetVan();

private:
    void InitImpl(Vesk::IVeskServicesInitData& initData, Vesk::IVeskServicesContext& services) override;

    const ConfigDetailId& ToDetailId(const std::string& raw) const;
    void UpdateTotals();

    const ConfigStorage* _configStorage = nullptr;
    ModelStorage* _model = nullptr;
    Vesk::VeskServiceLazy<StandsService> _standsService;
    Vesk::VeskServiceLazy<TraitsService> _traitsService;
    int _cargoCountCurr = 0;
    float _sendCostMs = 0;
};
}
