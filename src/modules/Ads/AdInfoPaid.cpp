/*
 * Spells out a paid impression and its enums as text.
 */
#include "modules/Ads/AdInfoPaid.h"

#include "engine/core/EnumName.h"

#include <fmt/core.h>

#include <array>
#include <stdexcept>

namespace TamrelModules::inline Ads
{
std::string AdInfoPaid::GetPlatformName() const
{
    // Indexed by the enum's value, so the names must keep the order of EPlatform; at throws for a
    // value beyond them.
    static constexpr std::array NAMES{"AppLovin", "PlayOn"};
    return NAMES.at(static_cast<std::size_t>(Platform));
}

std::string AdInfoPaid::GetFormatName() const
{
    if (const char* name = boost::describe::enum_to_string(AdFormat, nullptr))
        return name;
    // Reached when the value is not among the enumerators described to Boost.
    throw std::out_of_range("AdFormat");
}

std::string AdInfoPaid::ToString() const
{
    return fmt::format(
        "AdInfoPaid. AdIdentifier: {}. Network: {}. Placement: {}, Provider: {}, Platform: {}, Revenue: {}",
        AdIdentifier, Network, Placement, Engine::EnumName(Platform), Engine::EnumName(AdFormat), Revenue);
}
}
