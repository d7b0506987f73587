#include "Game/Features/Area/Systems/AreaChangeSystem.h"

namespace Game::inline Features::inline Area::inline Systems
{
void AreaChangeSystem::Run()
{
    if (_areaChangeCmd->IsEmpty() || !_areaService->CanRelocate(_moneyService->Ms()))
        return;

    _moneyService->ChangeMs(-_moneyService->Ms(), ESource::AreaChange, *_msChangedEv);
    _areaService->ToNextArea();

    // The traits are built from these three, and the storage is then filled to a capacity that the traits give.
    _standsService->ResetStands();
    _upgradesService->ResetUpgrades();
    _fastOffersService->ResetOffers();
    _traitsService->UpdateValues(*_traitsChangedEv);

    _ordersService->ResetOrders();
    _storageService->ResetDetails();
    _vanService->ResetVan();
    _staffService->ResetStaff();
    _areaChangedEv->Add();
}
}
