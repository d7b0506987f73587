/*
 * Defines the player's needs as an enum, with a description for reflection and an array for loops.
 */
#pragma once

#include <boost/describe/enum.hpp>

#include <array>

namespace Game::inline Features::inline Needs
{
// One of the player's personal needs.
enum class ENeed
{
    Health,
    Mental,
    Food,
};
// A new need must be added both here and to ALL_NEEDS, as neither follows the enum by itself.
BOOST_DESCRIBE_ENUM(ENeed, Health, Mental, Food)

inline constexpr std::array ALL_NEEDS{ENeed::Health, ENeed::Mental, ENeed::Food};
}
