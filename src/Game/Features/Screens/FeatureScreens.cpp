/*
 * Registers the system that handles screen navigation when the feature is constructed.
 */
#include "Game/Features/Screens/FeatureScreens.h"

#include "Game/Features/Screens/Systems/ScreensSystem.h"

namespace Game::inline Features::inline Screens
{
FeatureScreens::FeatureScreens()
{
    AddSystems<ScreensSystem>();
}
}
