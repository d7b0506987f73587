/*
 * Fills the screen anew on each call, and leaves all but the discount line to the base class.
 */
#include "Game/UI/FastOffers/UiFastOfferDetailsScreen.h"

#include "Game/Helpers/StrHelper.h"
#include "engine/locales/Localization.h"

namespace Game::inline UI::inline FastOffers
{
void UiFastOfferDetailsScreen::Set(const ConfigFastOfferDetails& config, float discount, float costMs,
                                   RewardsView rewards)
{
    SetConfig(config);
    // Looked up on each call, so a change of language shows only after the next Set.
    const std::string label = GetFacilities().Localization.Get(_refs.DiscountLocStr);
    _refs.DiscountText.SetText(label + " -" + StrHelper::StrPercent(discount));
    SetPurchaseCost(costMs);
    SetRewards(rewards);
}
}
