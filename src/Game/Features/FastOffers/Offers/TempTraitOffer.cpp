/*
 * Decides how the trait is paid for and runs down its active time.
 */
#include "Game/Features/FastOffers/Offers/TempTraitOffer.h"

#include "Game/Features/Rewards/RewardsService.h"
#include "Game/Helpers/Countdown.h"

namespace Game::inline Features::inline FastOffers
{
bool TempTraitOffer::TryPopActiveSecsLeft(float secs)
{
    return Countdown::TryEnd(_activeSecsLeft, secs);
}

void TempTraitOffer::GenerateContent()
{
    _isAd = _links.Random->Value() < _config.AdChance;
    // An ad replaces the price entirely, otherwise the cost scales with the base soft money
    // reward.
    _costMs = _isAd ? 0 : _links.Rewards->GetRewardMsBase() * _config.CostMsMult;
}
}
