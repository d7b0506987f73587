/*
 * Turns game signals into rows and numbers on the storage screen. The mode switch signal sets the
 * load size kept in _mode, and the path for a row runs from UpdateAllCount through UpdateCount to
 * GetAddReady, which limits GetBaseCount by the cargo rules.
 */
#pragma once

#include "Game/Features/Area/AreaEvents.h"
#include "Game/Features/Area/AreaService.h"
#include "Game/Features/Money/MoneyEvents.h"
#include "Game/Features/Money/MoneyService.h"
#include "Game/Features/Screens/ScreensEvents.h"
#include "Game/Features/Stands/StandsEvents.h"
#include "Game/Features/Stands/StandsService.h"
#include "Game/Features/Storage/StorageCommands.h"
#include "Game/Features/Storage/StorageEvents.h"
#include "Game/Features/Storage/StorageService.h"
#include "Game/Features/Traits/TraitsEvents.h"
#include "Game/Features/Van/VanEvents.h"
#include "Game/Features/Van/VanService.h"
#include "Game/UI/Storage/UiStorageScreen.h"
#include "veskframework/Systems/VeskSystem.h"

namespace Game::inline Features::inline Storage::inline Systems
{
// Keeps a row for every built stand's detail kind, and works out what a tap on it would load.
class UiStorageSystem final : public Vesk::IVeskInitSystem, public Vesk::IVeskRunSystem
{
public:
    void Init(Vesk::IVeskSystemsInitData& initData) override;
    void Run() override;

private:
    // Removes the old rows before adding those of the built stands, then restores the mode and
    // numbers.
    void ResetAll();
    void UpdateAllCount();
    // Needs a row for the id on the screen, so rows are added before counts are updated.
    void UpdateCount(const ConfigDetailId& id);
    // Zero while the van is going, whatever the mode.
    int GetAddReady(const ConfigDetailId& id) const;
    // Throws std::invalid_argument for a mode it does not know.
    int GetBaseCount(const ConfigDetailId& id) const;

    Vesk::IVeskSignalRead<StorageCountChangedEv>* _storageCountChangedEv = nullptr;
    Vesk::IVeskSignalRead<VanCargoChangedEv>* _vanCargoChangedEv = nullptr;
    Vesk::IVeskSignalRead<StorageModeSwitchCmd>* _modeSwitchCmd = nullptr;
    Vesk::IVeskSignalRead<StandPurchasedEv>* _standPurchasedEv = nullptr;
    Vesk::IVeskSignalRead<MsChangedEv>* _msChangedEv = nullptr;
    Vesk::IVeskSignalRead<TraitsChangedEv>* _traitsChangedEv = nullptr;
    Vesk::IVeskSignalRead<AreaChangedEv>* _areaChangedEv = nullptr;
    Vesk::IVeskSignalRead<ScreenShownEv>* _screenShownEv = nullptr;
    StorageService* _storageService = nullptr;
    AreaService* _areaService = nullptr;
    VanService* _vanService = nullptr;
    StandsService* _standsService = nullptr;
    MoneyService* _moneyService = nullptr;
    VESK_INJECT(UiStorageSystem, _storageCountChangedEv, _vanCargoChangedEv, _modeSwitchCmd, _standPurchasedEv,
                _msChangedEv, _traitsChangedEv, _areaChangedEv, _screenShownEv, _storageService, _areaService,
                _vanService, _standsService, _moneyService);

    UiStorageScreen* _screen = nullptr;
    // Outlives area changes: ResetAll hands the same mode back to the screen. Starts at one unit
    // per tap.
    EVanCargoAddMode _mode = EVanCargoAddMode::X1;
};
}
