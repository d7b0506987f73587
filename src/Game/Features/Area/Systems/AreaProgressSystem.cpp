/*
 * Works out two shares from 0 to 1, one from the stands' levels and one from soft money, and
 * stores them in AreaService with the larger as the overall progress. Signals decide which share
 * is computed anew, and the other is read back as last stored.
 */
#include "Game/Features/Area/Systems/AreaProgressSystem.h"

#include "Game/Helpers/MathHelper.h"

#include <algorithm>

namespace Game::inline Features::inline Area::inline Systems
{
void AreaProgressSystem::Init(Vesk::IVeskSystemsInitData&)
{
    StartArea();
}

void AreaProgressSystem::Run()
{
    // The restart comes first, so that purchases and money changes of the same run are measured
    // against the new area's required total.
    if (!_areaChangedEv->IsEmpty())
        StartArea();

    const bool isStandPurchased = !_standPurchasedEv->IsEmpty();
    const bool isMsChanged = !_msChangedEv->IsEmpty();
    // The spent total must be fresh before UpdateProgress, because GetProgressMs reads it from
    // AreaService.
    if (isStandPurchased)
        UpdateMsSpentTotal();
    if (isStandPurchased || isMsChanged)
        UpdateProgress(isStandPurchased, isMsChanged);
}

void AreaProgressSystem::StartArea()
{
    UpdateMsReqTotal();
    UpdateProgress(true, true);
}

void AreaProgressSystem::UpdateMsReqTotal()
{
    // The requirement is the cost of raising every configured stand to the area's top level.
    const int lvlMax = _areaService->Config().StandsLvlMax();
    float sum = 0;
    for (const ConfigStand* stand : _standsService->AllConfigs())
        sum += _standsService->GetLvlsSumCostMs(*stand, lvlMax);
    _areaService->SetMsReqTotal(sum);
}

void AreaProgressSystem::UpdateMsSpentTotal()
{
    float sum = 0;
    for (const ConfigStand* stand : _standsService->AllConfigs())
        sum += _standsService->GetSpentMs(*stand);
    _areaService->SetMsSpentTotal(sum);
}

void AreaProgressSystem::UpdateProgress(bool byStands, bool byMs)
{
    const float stands = byStands ? GetProgressStands() : _areaService->ProgressStands();
    const float ms = byMs ? GetProgressMs() : _areaService->ProgressMs();
    const float overall = std::max(stands, ms);
    // Compared before SetProgress overwrites the old values. With stands at 0.5, money rising from
    // 0.2 to 0.3 leaves the overall at 0.5, so it is stored without an event.
    if (!MathHelper::IsSame(stands, _areaService->ProgressStands()) ||
        !MathHelper::IsSame(overall, _areaService->Progress()))
        _areaProgressChangedEv->Add();
    _areaService->SetProgress(overall, stands, ms);
}

// Divided by the count once, after the sum, so that complete stands give exactly 1.
float AreaProgressSystem::GetProgressStands() const
{
    const auto& stands = _standsService->AllConfigs();
    const auto lvlMax = static_cast<float>(_areaService->Config().StandsLvlMax());
    float sum = 0;
    // With a top level of 10, stands at levels 10 and 5 add 1 and 0.5, and 1.5 over two stands
    // gives 0.75.
    for (const ConfigStand* stand : stands)
        sum += static_cast<float>(_standsService->GetLvl(*stand)) / lvlMax;
    return Engine::Clamp01(sum / static_cast<float>(stands.size()));
}

float AreaProgressSystem::GetProgressMs() const
{
    // Money in hand counts like money spent: 300 spent and 200 held of 1000 required give 0.5, and
    // any surplus is cut off at 1.
    return Engine::Clamp01((_areaService->MsSpentTotal() + _moneyService->Ms()) / _areaService->MsReqTotal());
}
}
