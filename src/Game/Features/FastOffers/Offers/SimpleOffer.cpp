/*
 * Draws one gift and, separately, whether it asks for an ad.
 */
#include "Game/Features/FastOffers/Offers/SimpleOffer.h"

namespace Game::inline Features::inline FastOffers
{
void SimpleOffer::GenerateContent()
{
    Engine::IRandom& random = *_links.Random;
    RewardsService& rewards = *_links.Rewards;
    _isAd = random.Value() < _config.AdChance;
    _rewards.clear();

    // Details for which there is no room give way to the next kind of gift.
    const float kind = random.Value();
    // One draw serves all the kinds. With chances of 0.3 for details and 0.2 for hard money, up to
    // 0.3 gives details, up to 0.5 hard money and the rest soft money. A draw of 0.1 whose details
    // don't fit therefore falls to hard money.
    if (_config.DetailsChance > 0 && kind <= _config.DetailsChance &&
        rewards.TryAddRewardsDetails(_config.DetailsCountMin, _config.DetailsCountMax, _rewards, false))
        return;

    if (_config.MhChance > 0 && kind <= _config.MhChance + _config.DetailsChance)
    {
        const int mh = rewards.GetRewardMh(_config.MhAmountMin, _config.MhAmountMax);
        _rewards.push_back(std::make_shared<RewardDescMhFixed>(mh));
        return;
    }

    const float baseMs = rewards.GetRewardMsBase();
    const float mult = random.Float(_config.MsMultMin, _config.MsMultMax);
    _rewards.push_back(std::make_shared<RewardDescMsFixed>(baseMs * mult));
}
}
