#pragma once

#include "Game/Features/Area/AreaEvents.h"
#include "Game/Features/Money/MoneyEvents.h"
#include "Game/Features/Money/MoneyService.h"
#include "Game/Features/Traits/TraitsEvents.h"
#include "Game/Features/Van/VanEvents.h"
#include "Game/Features/Van/VanService.h"
#include "Game/UI/Common/Screen/UiScreenBase.h"
#include "Game/UI/Orders/UiVanBase.h"
#include "veskframework/Systems/VeskSystem.h"

namespace Game::inline Features::inline Van::inline Systems
{
// Keeps a van block in step with the van, whether its screen is shown or not.
class UiVanSystemBase : public Vesk::IVeskInitSystem, public Vesk::IVeskRunSystem
{
public:
    void Run() final;

protected:
    void Bind(const UiScreenBase& screen, UiVanBase& block);

private:
    // Shows whether the van is going, and how full it is.
    virtual void UpdateState(const VanService& van) = 0;

    // Called in every frame of a trip while the screen is shown.
    virtual void UpdateTrip(const VanService& van) = 0;

    void ResetAll();
    void ApplyCargoChange(const VanCargoChangedEv& ev);
    void AddItem(const ConfigDetailId& id);
    void UpdateSendCostMs();
    void UpdateSendReady();

    Vesk::IVeskSignalRead<VanStateChangedEv>* _vanStateChangedEv = nullptr;
    Vesk::IVeskSignalRead<VanCargoChangedEv>* _vanCargoChangedEv = nullptr;
    Vesk::IVeskSignalRead<MsChangedEv>* _msChangedEv = nullptr;
    Vesk::IVeskSignalRead<TraitsChangedEv>* _traitsChangedEv = nullptr;
    Vesk::IVeskSignalRead<AreaChangedEv>* _areaChangedEv = nullptr;
    VanService* _vanService = nullptr;
    MoneyService* _moneyService = nullptr;
    VESK_INJECT(UiVanSystemBase, _vanStateChangedEv, _vanCargoChangedEv, _msChangedEv, _traitsChangedEv, _areaChangedEv,
                _vanService, _moneyService);

    const UiScreenBase* _screen = nullptr;
    UiVanBase* _block = nullptr;
};
}
