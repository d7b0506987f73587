/*
 * Advances the trip by the frame time and, on arrival, unloads the van into the storage.
 */
#include "Game/Features/Van/Systems/VanGoingSystem.h"

#include "Game/Contexts/ICtxForSystems.h"

namespace Game::inline Features::inline Van::inline Systems
{
void VanGoingSystem::Init(Vesk::IVeskSystemsInitData& initData)
{
    _time = &ICtxForSystems::From(initData).Time();
}

void VanGoingSystem::Run()
{
    if (!_vanService->TryPopSecsLeft(_time->Delta()))
        return;

    for (const auto [id, count] : _vanService->EnumCargo())
        _storageService->ChangeCount(*id, count, *_detailCountChangedEv);
    // Comes after the loop, which still reads the cargo.
    _vanService->Clear(*_vanCargoChangedEv);
    _vanStateChangedEv->Add();
}
}
