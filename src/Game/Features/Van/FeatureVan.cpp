/*
 * Registers the systems that load the van, send it off and run its trip to the storage.
 */
#include "Game/Features/Van/FeatureVan.h"

#include "Game/Features/Van/Systems/VanCargoSystem.h"
#include "Game/Features/Van/Systems/VanGoingSystem.h"
#include "Game/Features/Van/Systems/VanSendSystem.h"

namespace Game::inline Features::inline Van
{
FeatureVan::FeatureVan()
{
    AddSystems<VanCargoSystem, VanSendSystem, VanGoingSystem>();
}
}
