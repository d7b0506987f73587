/*
 * Copies the van's state, cargo and trip progress to the van block when the base class calls the
 * two update hooks.
 */
#include "Game/Features/Storage/Systems/UiStorageVanSystem.h"

#include "Game/Contexts/ICtxForSystems.h"
#include "Game/UI/Storage/UiStorageScreen.h"
#include "Game/UI/UiCtx.h"

namespace Game::inline Features::inline Storage::inline Systems
{
void UiStorageVanSystem::Init(Vesk::IVeskSystemsInitData& initData)
{
    const auto& screen = ICtxForSystems::From(initData).Ui().GetScreen<UiStorageScreen>();
    _van = &screen.Van();
    // _van is set first because both hooks dereference it.
    Bind(screen, *_van);
}

void UiStorageVanSystem::UpdateState(const VanService& van)
{
    _van->SetGoing(van.IsGoing());
    _van->SetCargoCount(van.CargoCountCurr(), van.CargoCountMax());
}

void UiStorageVanSystem::UpdateTrip(const VanService& van)
{
    // One reading supplies position and direction, so they agree.
    const VanPathPos pos = van.GetPathPos();
    _van->SetGoingProgress(pos.Position, van.SecsLeft(), pos.IsComingBack);
}
}
