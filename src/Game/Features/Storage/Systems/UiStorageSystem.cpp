/*
 * Builds a storage row per built stand and refreshes its counts, its price and the number of units
 * a tap would load. Rows are added even while the screen is hidden, but their numbers are
 * refreshed only when it is shown or on a full reset.
 */
#include "Game/Features/Storage/Systems/UiStorageSystem.h"

#include "Game/Contexts/ICtxForSystems.h"
#include "Game/Features/AnySignal.h"
#include "Game/Features/Van/CargoRules.h"
#include "Game/UI/UiCtx.h"

#include <algorithm>
#include <stdexcept>

namespace Game::inline Features::inline Storage::inline Systems
{
void UiStorageSystem::Init(Vesk::IVeskSystemsInitData& initData)
{
    _screen = &ICtxForSystems::From(initData).Ui().GetScreen<UiStorageScreen>();
    ResetAll();
}

void UiStorageSystem::Run()
{
    // Returning here keeps the loop below from adding a second row for a stand that ResetAll has
    // just listed.
    if (AnySignal(_areaChangedEv))
        return ResetAll();

    for (const StandPurchasedEv& ev : *_standPurchasedEv)
    {
        if (ev.OldLvl == 0)
            _screen->AddItem(*ev.Stand->DetailId);
    }

    if (!_screen->IsShown())
        return;

    if (AnySignal(_modeSwitchCmd))
    {
        _mode = _modeSwitchCmd->GetAny().Mode;
        _screen->SetMode(_mode);
    }
    // A screen just shown is refreshed without any other signal, since changes were skipped while
    // it was hidden.
    if (WasShown<UiStorageScreen>(*_screenShownEv) ||
        AnySignal(_modeSwitchCmd, _msChangedEv, _storageCountChangedEv, _vanCargoChangedEv, _traitsChangedEv))
        UpdateAllCount();
}

void UiStorageSystem::ResetAll()
{
    _screen->RemoveItems();
    for (const ConfigStand* stand : _standsService->BuiltConfigs())
        _screen->AddItem(*stand->DetailId);
    _screen->SetMode(_mode);
    UpdateAllCount();
}

void UiStorageSystem::UpdateAllCount()
{
    for (const ConfigStand* stand : _standsService->BuiltConfigs())
        UpdateCount(*stand->DetailId);
}

void UiStorageSystem::UpdateCount(const ConfigDetailId& id)
{
    // With nothing to add, the row shows the price of one unit.
    const int addReady = GetAddReady(id);
    // At 3 a unit, addReady 4 shows 12 and addReady 0 shows 3.
    const float costMs = _standsService->GetConfig(id).DetailCostMs * static_cast<float>(std::max(addReady, 1));
    _screen->GetItem(id).SetCount(_storageService->GetCount(id), _vanService->GetCount(id), addReady, costMs,
                                  _storageService->GetCountMax(id));
}

int UiStorageSystem::GetAddReady(const ConfigDetailId& id) const
{
    const CargoRules rules{*_vanService, *_storageService, *_standsService, *_moneyService};
    // Mode X5 with room for 3 and money for 8 gives 3.
    const int count = std::min({GetBaseCount(id), rules.GetRoom(id), rules.GetAffordableCount(id)});
    return _vanService->IsGoing() ? 0 : count;
}

int UiStorageSystem::GetBaseCount(const ConfigDetailId& id) const
{
    switch (_mode)
    {
    case EVanCargoAddMode::X1:
        return 1;
    case EVanCargoAddMode::X5:
        return 5;
    case EVanCargoAddMode::Max:
        // An upper bound that GetAddReady cuts down to the room and the money.
        return _storageService->GetCountMax(id);
    }
    throw std::invalid_argument(std::to_string(static_cast<int>(_mode)) + " is not supported");
}
}
