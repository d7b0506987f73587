/*
 * Registers the system that pays out the rewards when the feature is constructed.
 */
#include "Game/Features/Rewards/FeatureRewards.h"

#include "Game/Features/Rewards/Systems/RewardsSystem.h"

namespace Game::inline Features::inline Rewards
{
FeatureRewards::FeatureRewards()
{
    AddSystems<RewardsSystem>();
}
}
