/*
 * Adds the system that handles stand purchases, followed by UiStandsSystem.
 */
#include "Game/Features/Stands/FeatureStands.h"

#include "Game/Features/Stands/Systems/StandsSystem.h"
#include "Game/Features/Stands/Systems/UiStandsSystem.h"

namespace Game::inline Features::inline Stands
{
FeatureStands::FeatureStands()
{
    AddSystems<StandsSystem, UiStandsSystem>();
}
}
