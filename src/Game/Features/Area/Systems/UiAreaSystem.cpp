#include "Game/Features/Area/Systems/UiAreaSystem.h"

#include "Game/Contexts/ICtxForSystems.h"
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
    if (!_areaChangedEv->IsEmpty())
    {
        UpdateArea();
        _screenHideCmd->AddNf().Set<UiAreaScreen>();
    }

    bool isStale = _screen->IsShown() && (!_areaProgressChangedEv->IsEmpty() || !_msChangedEv->IsEmpty());
    for (const ScreenShownEv& ev : *_screenShownEv)
        isStale |= ev.Is<UiAreaScreen>();
    if (!isStale)
        return;

    UpdateProgress();
    UpdateRelocateReady();
}

void UiAreaSystem::UpdateRelocateReady()
{
    _screen->SetRelocateReady(_areaService->AreStandsComplete(),
                              _areaService->Config().NextAreaChangeCostMs <= _moneyService->Ms());
}
}
