/*
 * Lets a reward description be stored as a config asset and handed out through the common
 * RewardDesc base. Code that holds a ConfigReward needs no knowledge of the concrete kind.
 */
#pragma once

#include "Game/Configs/ConfigAsset.h"
#include "Game/Configs/Rewards/RewardDesc.h"

#include <memory>

namespace Game::inline Configs::inline Rewards
{
// A reward as a piece of designer data.
class ConfigReward : public ConfigAsset
{
public:
    virtual ~ConfigReward() = default;
    virtual std::shared_ptr<const RewardDesc> Desc() const = 0;
};

// A reward asset that holds one kind of description.
template <typename Description>
class ConfigRewardOf final : public ConfigReward
{
public:
    // Copies the description once. Each Desc call shares that one const object, which stays alive
    // while anyone holds it, even after the asset is gone.
    explicit ConfigRewardOf(const Description& desc) : _desc(std::make_shared<const Description>(desc)) {}

    std::shared_ptr<const RewardDesc> Desc() const override { return _desc; }

private:
    std::shared_ptr<const Description> _desc;
};

using ConfigRewardMsFixed = ConfigRewardOf<RewardDescMsFixed>;
using ConfigRewardMsRange = ConfigRewardOf<RewardDescMsRange>;
using ConfigRewardMhFixed = ConfigRewardOf<RewardDescMhFixed>;
using ConfigRewardMhRange = ConfigRewardOf<RewardDescMhRange>;
using ConfigRewardDetailFixed = ConfigRewardOf<RewardDescDetailFixed>;
}
