/*
 * Connects a purchase command to the need, the money and the events that tell of the result. Init
 * must run before Run, which looks the option up in the config. The needs and money services give
 * access to the state, so this class keeps none between runs.
 */
#pragma once

#include "Game/Features/Money/MoneyEvents.h"
#include "Game/Features/Money/MoneyService.h"
#include "Game/Features/Needs/NeedsCommands.h"
#include "Game/Features/Needs/NeedsEvents.h"
#include "Game/Features/Needs/NeedsService.h"
#include "veskframework/Systems/VeskSystem.h"

namespace Game::inline Features::inline Needs::inline Systems
{
// Sells the player an option that raises a need.
class NeedsOptionsApplySystem final : public Vesk::IVeskInitSystem, public Vesk::IVeskRunSystem
{
public:
    void Init(Vesk::IVeskSystemsInitData& initData) override;
    void Run() override;

private:
    Vesk::IVeskSignalRead<NeedOptionApplyCmd>* _applyCmd = nullptr;
    Vesk::IVeskSignalWrite<NeedChangedEv>* _needChangedEv = nullptr;
    Vesk::IVeskSignalWrite<NeedOptionAppliedEv>* _optionAppliedEv = nullptr;
    Vesk::IVeskSignalWrite<MsChangedEv>* _msChangedEv = nullptr;
    Vesk::IVeskSignalWrite<NeedOptionsChangedEv>* _optionsChangedEv = nullptr;
    NeedsService* _needsService = nullptr;
    MoneyService* _moneyService = nullptr;
    // Nothing else in the class sets these pointers, so a new one belongs in this list too.
    VESK_INJECT(NeedsOptionsApplySystem, _applyCmd, _needChangedEv, _optionAppliedEv, _msChangedEv, _optionsChangedEv,
                _needsService, _moneyService);

    const ConfigNeeds* _configNeeds = nullptr;
};
}
