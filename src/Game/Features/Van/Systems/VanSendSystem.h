#pragma once

#include "Game/Features/Money/MoneyEvents.h"
#include "Game/Features/Money/MoneyService.h"
#include "Game/Features/Stands/StandsService.h"
#include "Game/Features/Van/VanCommands.h"
#include "Game/Features/Van/VanEvents.h"
#include "Game/Features/Van/VanService.h"
#include "veskframework/Systems/VeskSystem.h"

namespace Game::inline Features::inline Van::inline Systems
{
// Pays for the cargo and sends the van off.
class VanSendSystem final : public Vesk::IVeskInitSystem, public Vesk::IVeskRunSystem
{
public:
    void Init(Vesk::IVeskSystemsInitData&) override {}
    void Run() override;

private:
    // The cargo signals are not used, but they give this system its place in the run order.
    Vesk::IVeskSignalRead<VanCargoAddCmd>* _addCmd = nullptr;
    Vesk::IVeskSignalRead<VanCargoRemoveCmd>* _removeCmd = nullptr;
    Vesk::IVeskSignalRead<VanSendCmd>* _sendCmd = nullptr;
    Vesk::IVeskSignalWrite<VanCargoChangedEv>* _cargoChangedEv = nullptr;
    Vesk::IVeskSignalWrite<VanStateChangedEv>* _stateChangedEv = nullptr;
    Vesk::IVeskSignalWrite<MsChangedEv>* _msChangedEv = nullptr;
    VanService* _vanService = nullptr;
    StandsService* _standsService = nullptr;
    MoneyService* _moneyService = nullptr;
    VESK_INJECT(VanSendSystem, _addCmd, _removeCmd, _sendCmd, _cargoChangedEv, _stateChangedEv, _msChangedEv,
                _vanService, _standsService, _moneyService);
};
}
