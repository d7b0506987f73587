/*
 * Writes a stand's star, level, income multiplier and next price into its row on the shop's stands
 * tab.
 */
#include "Game/Features/Stands/Systems/UiStandsSystem.h"

#include "Game/Contexts/ICtxForSystems.h"
#include "Game/UI/Shop/UiShopScreen.h"
#include "Game/UI/UiCtx.h"

namespace Game::inline Features::inline Stands::inline Systems
{
void UiStandsSystem::Init(Vesk::IVeskSystemsInitData& initData)
{
    _tab = &ICtxForSystems::From(initData).Ui().GetScreen<UiShopScreen>().Stands();
    ResetAll();
}

void UiStandsSystem::UpdateLvl(const ConfigStand& stand)
{
    UiStandItem& item = _tab->GetItem(stand);
    const int star = _service->GetStar(stand);
    const int lvl = _service->GetLvl(stand);
    const float incomeMult = _service->GetIncomeMult(*stand.DetailId);
    // A maxed stand gets a full bar and no price, before the next star or cost is asked for.
    if (_service->IsMaxLvl(stand))
        return item.SetLvl(star, lvl, 1, incomeMult, std::nullopt);

    const int firstLvl = _areaService->Config().GetStandStarFirstLvl(star);
    const int lvlsInStar = _areaService->Config().GetStandStarFirstLvl(star + 1) - firstLvl;
    // With first levels 10 and 25, level 16 gives 6 / 15 = 0.4.
    const float starProgress = static_cast<float>(lvl - firstLvl) / static_cast<float>(lvlsInStar);
    item.SetLvl(star, lvl, starProgress, incomeMult, _service->GetNextLvlCostMs(stand));
}
}
