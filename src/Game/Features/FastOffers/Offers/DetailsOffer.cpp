/*
 * Fills a bundle with details and prices it from the stands' detail costs less a randomly drawn
 * discount.
 */
#include "Game/Features/FastOffers/Offers/DetailsOffer.h"

#include "Game/Features/Stands/StandsService.h"
#include "Game/Features/Storage/StorageService.h"
#include "Game/Features/Van/VanService.h"
#include "Game/Helpers/MiscExtensions.h"

#include <algorithm>

namespace Game::inline Features::inline FastOffers
{
bool DetailsOffer::CanGenerateContent() const
{
    // One built stand is enough. Room for 5 with 3 in the van qualifies, but room for 3 with 3 in
    // the van does not.
    return std::ranges::any_of(_links.Stands->BuiltConfigs(), [this](const ConfigStand* stand) {
        return _links.Van->GetCount(*stand->DetailId) < _links.Storage->GetRoom(*stand->DetailId);
    });
}

void DetailsOffer::GenerateContent()
{
    _rewards.clear();
    _links.Rewards->TryAddRewardsDetails(_config.DetailsCountMin, _config.DetailsCountMax, _rewards, true);
    _discount = MiscExtensions::GetRandom(_config.Discounts, *_links.Random);

    // Each kind is charged as one unit, however many of it the bundle holds.
    float fullCostMs = 0;
    for (const auto& reward : _rewards)
        fullCostMs += _links.Stands->GetConfig(*RewardsService::TryExtractDetail(reward.get()).value().Id).DetailCostMs;
    // The discount is a fraction: a full cost of 200 at 0.25 comes to 150.
    _costMs = fullCostMs * (1 - _discount);
}
}
