/*
 * Mirrors both kinds of money and the area progress on a panel. Signals tell what changed, while
 * the values themselves are read from the services, so several changes in one run end in the same
 * final amount.
 */
#pragma once

#include "Game/Features/Area/AreaEvents.h"
#include "Game/Features/Area/AreaService.h"
#include "Game/Features/Money/MoneyService.h"
#include "Game/UI/TopPanel/UiTopPanel.h"
#include "veskframework/Systems/VeskSystem.h"

namespace Game::inline Features::inline TopPanel::inline Systems
{
// Keeps the top panel up to date. It runs after everything that changes money or launches icons.
class UiTopPanelSystem : public Vesk::IVeskInitSystem, public Vesk::IVeskRunSystem
{
public:
    void Init(Vesk::IVeskSystemsInitData& initData) override;
    void Run() override;

private:
    void UpdateAreaProgress();

    Vesk::IVeskSignalRead<MsChangedEv>* _msChangedEv = nullptr;
    Vesk::IVeskSignalRead<MhChangedEv>* _mhChangedEv = nullptr;
    Vesk::IVeskSignalRead<AreaProgressChangedEv>* _areaProgressChangedEv = nullptr;
    MoneyService* _moneyService = nullptr;
    AreaService* _areaService = nullptr;
    VESK_INJECT(UiTopPanelSystem, _msChangedEv, _mhChangedEv, _areaProgressChangedEv, _moneyService, _areaService);
    // Run earlier, it could show amounts that later systems still change.
    VESK_ORDER(UiTopPanelSystem, Vesk::VeskAfterAll());

    // Null until Init.
    UiTopPanel* _panel = nullptr;
};
}
