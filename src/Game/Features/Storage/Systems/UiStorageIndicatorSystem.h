/*
 * Watches stand, money, storage, van, trait and area signals and turns them into one on/off
 * marker. The sorted stand list is kept between runs, while the answer is worked out afresh from
 * the services.
 */
#pragma once

#include "Game/Features/Area/AreaEvents.h"
#include "Game/Features/Area/AreaService.h"
#include "Game/Features/Money/MoneyEvents.h"
#include "Game/Features/Money/MoneyService.h"
#include "Game/Features/Stands/StandsEvents.h"
#include "Game/Features/Stands/StandsService.h"
#include "Game/Features/Storage/StorageEvents.h"
#include "Game/Features/Storage/StorageService.h"
#include "Game/Features/Traits/TraitsEvents.h"
#include "Game/Features/Van/VanEvents.h"
#include "Game/Features/Van/VanService.h"
#include "Game/UI/BotPanel/UiBotPanelToggle.h"
#include "veskframework/Systems/VeskSystem.h"

#include <vector>

namespace Game::inline Features::inline Storage::inline Systems
{
// Marks the storage toggle while a full load of the cheapest details fits the storage and can be paid for.
class UiStorageIndicatorSystem final : public Vesk::IVeskInitSystem, public Vesk::IVeskRunSystem
{
public:
    void Init(Vesk::IVeskSystemsInitData& initData) override;
    // Skips the money, van, storage and trait signals when it has rebuilt everything, as ResetAll
    // already repeats the check.
    void Run() override;

private:
    void ResetAll();
    // Must run before ShouldIndicate after the built stands change, or the check walks an outdated
    // list.
    void UpdateSortedDetailsIds();
    bool IsStandBuilt() const;
    // False while the van is going; otherwise it fills the van's whole capacity, whatever is
    // already loaded.
    bool ShouldIndicate() const;

    Vesk::IVeskSignalRead<StandPurchasedEv>* _standPurchasedEv = nullptr;
    Vesk::IVeskSignalRead<MsChangedEv>* _msChangedEv = nullptr;
    Vesk::IVeskSignalRead<StorageCountChangedEv>* _storageCountChangedEv = nullptr;
    Vesk::IVeskSignalRead<VanStateChangedEv>* _vanStateChangedEv = nullptr;
    Vesk::IVeskSignalRead<TraitsChangedEv>* _traitsChangedEv = nullptr;
    Vesk::IVeskSignalRead<AreaChangedEv>* _areaChangedEv = nullptr;
    StorageService* _storageService = nullptr;
    VanService* _vanService = nullptr;
    MoneyService* _moneyService = nullptr;
    StandsService* _standsService = nullptr;
    AreaService* _areaService = nullptr;
    VESK_INJECT(UiStorageIndicatorSystem, _standPurchasedEv, _msChangedEv, _storageCountChangedEv, _vanStateChangedEv,
                _traitsChangedEv, _areaChangedEv, _storageService, _vanService, _moneyService, _standsService,
                _areaService);

    UiBotPanelToggle* _toggle = nullptr;
    // Cheapest unit first; this order makes the greedy fill yield the lowest cost.
    std::vector<const ConfigStand*> _sortedStands;
};
}
