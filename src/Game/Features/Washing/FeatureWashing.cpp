/*
 * Registers the one system that runs the whole car wash.
 */
#include "Game/Features/Washing/FeatureWashing.h"

#include "Game/Features/Washing/Systems/WashingSystem.h"

namespace Game::inline Features::inline Washing
{
FeatureWashing::FeatureWashing()
{
    AddSystems<WashingSystem>();
}
}
