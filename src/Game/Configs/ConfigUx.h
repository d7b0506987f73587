#pragma once

#include "Game/Configs/ConfigDetailId.h"
#include "engine/canvas/Sprite.h"

#include <boost/describe/class.hpp>

#include <vector>

namespace Game::inline Configs
{
// Timings and pictures that several screens share.
struct ConfigUx : ConfigAsset
{
    // The icons that fly from a reward to its counter.
    struct ConfigRewards
    {
        // Each icon is a node of the scene, made in the frame of the reward.
        static constexpr int MAX_FLY_ICONS = 100;

        int FlyIconsCount = 0;
        float FlyIconsDuration = 0;
        float FlyIconsDelayBetweenIcons = 0;
        float FlyIconsDelayBetweenRewards = 0;
    };

    // A detail kind and its picture.
    struct DetailSpritePair
    {
        const ConfigDetailId* Id = nullptr;
        Engine::Sprite Sprite;
    };

    // The pictures of the detail kinds.
    class ConfigDetails
    {
    public:
        // A kind without a picture gives the sprite that shows nothing.
        Engine::Sprite GetSprite(const ConfigDetailId& id) const;

    private:
        friend class ConfigChecks;

        std::vector<DetailSpritePair> _detailsSprites;

        BOOST_DESCRIBE_CLASS(ConfigDetails, (), (), (), (_detailsSprites))
    };

    float AdButtonShakeInterval = 0;
    ConfigRewards Rewards;
    ConfigDetails Details;
};
BOOST_DESCRIBE_STRUCT(ConfigUx::ConfigRewards, (),
                      (FlyIconsCount, FlyIconsDuration, FlyIconsDelayBetweenIcons, FlyIconsDelayBetweenRewards))
BOOST_DESCRIBE_STRUCT(ConfigUx::DetailSpritePair, (), (Id, Sprite))
BOOST_DESCRIBE_STRUCT(ConfigUx, (), (AdButtonShakeInterval, Rewards, Details))
}
