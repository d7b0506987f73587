/*
 * Simulates filling the van with the cheapest details that still fit the storage, and lights the
 * marker if the van would be full and the money covers it. Run either rebuilds the sorted list or,
 * on signals that leave the stands alone, only repeats the check.
 */
#include "Game/Features/Storage/Systems/UiStorageIndicatorSystem.h"

#include "Game/Contexts/ICtxForSystems.h"
#include "Game/Features/AnySignal.h"
#include "Game/UI/BotPanel/UiBotPanel.h"
#include "Game/UI/UiCtx.h"

#include <algorithm>

namespace Game::inline Features::inline Storage::inline Systems
{
void UiStorageIndicatorSystem::Init(Vesk::IVeskSystemsInitData& initData)
{
    _toggle = &ICtxForSystems::From(initData).Ui().GetPanel<UiBotPanel>().Storage();
    ResetAll();
}

void UiStorageIndicatorSystem::Run()
{
    if (AnySignal(_areaChangedEv) || IsStandBuilt())
        return ResetAll();

    if (AnySignal(_vanStateChangedEv, _msChangedEv, _storageCountChangedEv, _traitsChangedEv))
        _toggle->SetIndicator(ShouldIndicate());
}

void UiStorageIndicatorSystem::ResetAll()
{
    UpdateSortedDetailsIds();
    _toggle->SetIndicator(ShouldIndicate());
}

void UiStorageIndicatorSystem::UpdateSortedDetailsIds()
{
    _sortedStands = _standsService->BuiltConfigs();
    std::ranges::sort(_sortedStands, {}, &ConfigStand::DetailCostMs);
}

bool UiStorageIndicatorSystem::IsStandBuilt() const
{
    for (const StandPurchasedEv& ev : *_standPurchasedEv)
    {
        // Only a first purchase, from level 0, adds a stand to the list; later levels leave it as
        // it is.
        if (ev.OldLvl == 0)
            return true;
    }
    return false;
}

bool UiStorageIndicatorSystem::ShouldIndicate() const
{
    if (_vanService->IsGoing())
        return false;

    int room = _vanService->CargoCountMax();
    float costMs = 0;
    for (const ConfigStand* stand : _sortedStands)
    {
        // With a van of 10, rooms 4 and 8 and unit costs 2 and 5, it takes 4 and 6 for 38.
        const int take = std::min(room, _storageService->GetRoom(*stand->DetailId));
        costMs += stand->DetailCostMs * static_cast<float>(take);
        room -= take;
    }
    return room == 0 && costMs <= _moneyService->Ms();
}
}
