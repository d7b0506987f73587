/*
 * Prepares the gauge of each need and finds the one that a need's value goes to.
 */
#include "Game/UI/Needs/UiNeedsPanel.h"

#include "Game/UI/Needs/ByNeed.h"

namespace Game::inline UI::inline Needs
{
void UiNeedsPanel::InitPanel(ICtxForUi& ctx)
{
    for (const ENeed need : ALL_NEEDS)
        GetItem(need).Init(ctx);
}

UiNeedItem& UiNeedsPanel::GetItem(ENeed need) const
{
    return ByNeed(need, _refs.HealthItem, _refs.MentalItem, _refs.FoodItem);
}
}
