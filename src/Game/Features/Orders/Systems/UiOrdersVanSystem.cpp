/*
 * Shows the van on the active orders screen, as a countdown during a trip and as its load against
 * the maximum otherwise.
 */
#include "Game/Features/Orders/Systems/UiOrdersVanSystem.h"

#include "Game/Contexts/ICtxForSystems.h"
#include "Game/UI/Orders/UiOrdersActiveScreen.h"
#include "Game/UI/UiCtx.h"

namespace Game::inline Features::inline Orders::inline Systems
{
void UiOrdersVanSystem::Init(Vesk::IVeskSystemsInitData& initData)
{
    const auto& screen = ICtxForSystems::From(initData).Ui().GetScreen<UiOrdersActiveScreen>();
    _van = &screen.Van();
    // The van widget is stored before this call because both update methods use it without a null
    // check.
    Bind(screen, *_van);
}

void UiOrdersVanSystem::UpdateState(const VanService& van)
{
    if (van.IsGoing())
        UpdateTrip(van);
    else
        _van->SetIdle(van.CargoCountCurr(), van.CargoCountMax());
}

void UiOrdersVanSystem::UpdateTrip(const VanService& van)
{
    _van->SetGoing(van.SecsLeft());
}
}
