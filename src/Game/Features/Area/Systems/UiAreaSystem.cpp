/*
 * Copies the area, its progress and the readiness to relocate from the services to the screen.
 * Init fills in all three, and Run refreshes them as signals arrive or the screen opens.
 */
#include "Game/Features/Area/Systems/UiAreaSystem.h"

#include "Game/Contexts/ICtxForSystems.h"
#include "Game/Features/AnySignal.h"
#include "Game/UI/UiCtx.h"

namespace Game::inline Features::inline Area::inline Systems
{
void UiAreaSystem::Init(Vesk::IVeskSystemsInitData& initData)
{
    _screen = &ICtxForSystems::From(initData).Ui().GetScreen<UiAreaScreen>();
    UpdateArea();
    UpdateProgress();
    UpdateRelocateReady();
}

void UiAreaSystem::Run()
{
    if (AnySignal(_areaChangedEv))
    {
        UpdateArea();
        _screenHideCmd->AddNf().Set<UiAreaScreen>();
    }

    const bool isOpened = WasShown<UiAreaScreen>(*_screenShownEv);
    if (isOpened)
        UpdateProgress();
    // Changes are ignored while the screen is hidden, because the refresh at its opening catches
    // up with them.
    if (isOpened || (_screen->IsShown() && AnySignal(_areaProgressChangedEv, _msChangedEv)))
        UpdateRelocateReady();
}

void UiAreaSystem::UpdateRelocateReady()
{
    _screen->SetRelocateReady(_areaService->AreStandsComplete(),
                              _areaService->Config().NextAreaChangeCostMs <= _moneyService->Ms());
}
}
