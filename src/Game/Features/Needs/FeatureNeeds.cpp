#include "Game/Features/Needs/FeatureNeeds.h"

#include "Game/Features/Needs/Systems/NeedsDecreaseSystem.h"
#include "Game/Features/Needs/Systems/NeedsOptionsApplySystem.h"

namespace Game::inline Features::inline Needs
{
FeatureNeeds::FeatureNeeds()
{
    AddSystems<NeedsDecreaseSystem, NeedsOptionsApplySystem>();
}
}
