#pragma once

#include <boost/describe/enum.hpp>

namespace Game::inline UI::inline Common::inline FlyIcons
{
// What a flying icon shows.
enum class EFlyIconId
{
    Ms,
    Mh,
    Detail,
};
BOOST_DESCRIBE_ENUM(EFlyIconId, Ms, Mh, Detail)

// The counter that it flies to.
enum class EFlyIconTargetId
{
    TopMs,
    TopMh,
    BotDetail,
};
}
