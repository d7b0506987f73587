#pragma once

#include <boost/describe/enum.hpp>

namespace Game::inline Globals::inline Debugging
{
// The tags of the game's own log items.
enum class ELogTag
{
    Localization,
    Saves,
    FastOffers,
    Crash,
};
BOOST_DESCRIBE_ENUM(ELogTag, Localization, Saves, FastOffers, Crash)
}
