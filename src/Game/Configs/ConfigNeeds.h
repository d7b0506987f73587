#pragma once

#include "Game/Configs/ConfigAsset.h"
#include "Game/Configs/ENeed.h"
#include "engine/locales/LocalizedString.h"

#include <boost/describe/class.hpp>

#include <vector>

namespace Game::inline Configs
{
// Something that the player can buy to raise a need, perhaps with an effect on a second one.
struct ConfigNeedOption : ConfigAsset
{
    float CostMs = 0;
    ENeed Effect1Need{};
    float Effect1Delta = 0;
    bool HasEffect2 = false;
    ENeed Effect2Need{};
    float Effect2Delta = 0;
    Engine::LocalizedString NameLocStr;
};
BOOST_DESCRIBE_STRUCT(ConfigNeedOption, (),
                      (CostMs, Effect1Need, Effect1Delta, HasEffect2, Effect2Need, Effect2Delta, NameLocStr))

// How the player's needs fall, what they give while high, and how they are raised.
class ConfigNeeds : public ConfigAsset
{
public:
    // The seconds between two decay steps, from a need value upwards.
    struct DecreaseIntervalPair
    {
        float Threshold = 0;
        float Interval = 0;
    };

    float GetDecreaseInterval(float value) const;

    float DecreaseForRepairMin = 0;
    float DecreaseForRepairMax = 0;
    float BuffThreshold = 0;
    float BuffValue = 0;
    float OptionsInterval = 0;

    // The save keeps indexes into this list.
    std::vector<ConfigNeedOption> Options;

private:
    friend class ConfigChecks;

    std::vector<DecreaseIntervalPair> _decreaseIntervals;

    BOOST_DESCRIBE_CLASS(ConfigNeeds, (),
                         (DecreaseForRepairMin, DecreaseForRepairMax, BuffThreshold, BuffValue, OptionsInterval,
                          Options),
                         (), (_decreaseIntervals))
};
BOOST_DESCRIBE_STRUCT(ConfigNeeds::DecreaseIntervalPair, (), (Threshold, Interval))
}
