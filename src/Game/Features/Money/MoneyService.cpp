/*
 * Changes a balance in the game model and then adds an event with the same amount and cause, so
 * readers of the pool learn of it.
 */
#include "Game/Features/Money/MoneyService.h"

#include "Game/Contexts/ICtxForServices.h"
#include "Game/Helpers/Counts.h"
#include "Game/Models/ModelsCtx.h"

namespace Game::inline Features::inline Money
{
void MoneyService::InitImpl(Vesk::IVeskServicesInitData& initData, Vesk::IVeskServicesContext&)
{
    _model = &ICtxForServices::From(initData).Models().Game.value();
}

void MoneyService::ChangeMs(float delta, ESource source, Vesk::IVeskSignalWrite<MsChangedEv>& ev)
{
    // A cost of 5 comes in as -5, so 20 becomes 15.
    _model->Ms += delta;
    ev.Add().Set(delta, source);
}

void MoneyService::ChangeMh(int delta, ESource source, Vesk::IVeskSignalWrite<MhChangedEv>& ev)
{
    _model->Mh = Counts::Add(_model->Mh, delta);
    ev.Add().Set(delta, source);
}
}
