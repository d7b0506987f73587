#pragma once

#include <boost/describe/enum.hpp>

namespace Game::inline Models
{
// The things that a player does for the first time. Saves hold the numbers, so a new step goes at the end.
enum class EGameStatsFirstStep
{
    WashTapped,
    WashCompleted,
    OrderTaken,
    OrderCompleted,
    VanSent,
    StandLvlUp,
    StandStarUp,
    UpgradePurchased,
    NeedOptionApplied,
    FastOfferApplied,
};
BOOST_DESCRIBE_ENUM(EGameStatsFirstStep, WashTapped, WashCompleted, OrderTaken, OrderCompleted, VanSent, StandLvlUp,
                    StandStarUp, UpgradePurchased, NeedOptionApplied, FastOfferApplied)
}
