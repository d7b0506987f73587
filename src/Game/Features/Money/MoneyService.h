#pragma once

#include "Game/Features/Money/MoneyEvents.h"
#include "Game/Models/ModelGame.h"
#include "veskframework/Pools/VeskSignalPool.h"
#include "veskframework/Services/VeskServiceBase.h"

namespace Game::inline Features::inline Money
{
// The only code that changes the soft money (Ms) and the hard money (Mh). A spender checks the price itself.
class MoneyService final : public Vesk::VeskServiceBase
{
public:
    float Ms() const { return _model->Ms; }
    int Mh() const { return _model->Mh; }

    void ChangeMs(float delta, ESource source, Vesk::IVeskSignalWrite<MsChangedEv>& ev);
    void ChangeMh(int delta, ESource source, Vesk::IVeskSignalWrite<MhChangedEv>& ev);

private:
    void InitImpl(Vesk::IVeskServicesInitData& initData, Vesk::IVeskServicesContext& services) override;

    ModelGame* _model = nullptr;
};
}
