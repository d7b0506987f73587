/*
 * Fills the parts that shop rows share: the level with its bar, and either a price with a purchase
 * button or the maximum-level mark.
 */
#include "Game/UI/Shop/UiShopItemBase.h"

#include "Game/Helpers/LocalizationHelper.h"
#include "engine/scene/Node.h"

namespace Game::inline UI::inline Shop
{
void UiShopItemBase::ShowLvl(int lvl, float progress)
{
    _base.LvlText.SetText(LocalizationHelper::GetLvlShort(GetFacilities().Localization) + " " + std::to_string(lvl));
    _base.LvlBar.SetWithoutAnim(progress);
}

void UiShopItemBase::ShowCost(const std::optional<std::string>& cost)
{
    _base.PurchaseBtn.GetNode().SetActive(cost.has_value());
    _base.LvlMaxGO.SetActive(!cost);
    if (!cost)
        return;

    _base.CostText.Text().SetText(*cost);
    // The text box has to fit the new price before the aligner places it.
    _base.CostText.Resize();
    _base.CostAligner.Align();
}
}
