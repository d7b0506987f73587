#pragma once

#include "veskframework/Context/VeskContextBase.h"

namespace Game::inline Contexts
{
enum class EFeaturesGroupId
{
    Main,
};

// The game's framework context: one group, which holds every feature.
class VeskCtx final : public Vesk::VeskContextBase
{
public:
    VeskCtx();

    const Vesk::VeskFeaturesGroups& FeaturesGroups() const override { return _featuresGroups; }

private:
    Vesk::VeskFeaturesGroups _featuresGroups;
};
}
