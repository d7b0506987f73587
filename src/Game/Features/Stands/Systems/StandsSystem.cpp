/*
 * Turns a purchase command into a paid level. Run first checks the stand, its level and the money,
 * and a refused command changes nothing. Only then does it take the money, raise the level and
 * write the events.
 */
#include "Game/Features/Stands/Systems/StandsSystem.h"

#include "Game/Contexts/ICtxForSystems.h"
#include "Game/UI/UiCtx.h"

namespace Game::inline Features::inline Stands::inline Systems
{
void StandsSystem::Init(Vesk::IVeskSystemsInitData& initData)
{
    _ui = &ICtxForSystems::From(initData).Ui().GetScreen<UiShopScreen>().Stands();
}

void StandsSystem::Run()
{
    if (_purchaseCmd->IsEmpty())
        return;

    const ConfigStand& stand = *_purchaseCmd->GetAny().Stand;
    // Has must come first, because the level and price lookups throw for a stand of another area.
    if (!_standsService->Has(stand) || _standsService->IsMaxLvl(stand))
        return;

    const float cost = _standsService->GetNextLvlCostMs(stand);
    if (cost > _moneyService->Ms())
        return;

    _moneyService->ChangeMs(-cost, ESource::Stand, *_msChangedEv);
    // The old star and level must be read before IncLvl, as the service keeps only the current
    // ones.
    const int oldStar = _standsService->GetStar(stand);
    const int oldLvl = _standsService->GetLvl(stand);
    _standsService->IncLvl(stand);
    const int newStar = _standsService->GetStar(stand);
    _purchasedEv->Add().Set(stand, oldStar, oldLvl, newStar, oldLvl + 1);
    _traitsService->UpdateValues(*_traitsChangedEv);

    // Building from level 0 brings no reward. If star 2 began at level 5, going from 4 to 5 would
    // pay.
    if (oldLvl > 0 && newStar != oldStar)
        GrantStarReward(stand);
}

void StandsSystem::GrantStarReward(const ConfigStand& stand)
{
    auto reward = std::make_shared<RewardDescMhFixed>(_areaService->Config().StandsStarRewardMh);
    _rewardGrantCmd->AddNf().Set(std::move(reward), ESource::Stand, &_ui->GetItem(stand).RewardMhFlyIconSourceRt());
}
}
