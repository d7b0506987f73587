/*
 * Carries the details of a paid ad impression from a provider to its listeners, and can put them
 * into words.
 */
#pragma once

#include "modules/Ads/EAdFormat.h"

#include <string>

namespace TamrelModules::inline Ads
{
// One ad impression that was paid for.
struct AdInfoPaid
{
    enum class EPlatform
    {
        Max,
        PlayOn,
    };
    // Boost knows only the enumerators listed here, so a new one must be added as well.
    BOOST_DESCRIBE_NESTED_ENUM(EPlatform, Max, PlayOn)

    std::string GetPlatformName() const;
    std::string GetFormatName() const;
    std::string ToString() const;

    std::string AdIdentifier;
    std::string Network;
    std::string Placement;

    // US dollars.
    double Revenue = 0;

    EPlatform Platform = EPlatform::Max;
    EAdFormat AdFormat = EAdFormat::OfferWall;
};
}
