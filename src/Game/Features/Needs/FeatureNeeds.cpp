/*
 * Registers the systems that lower the needs, offer and sell options and show the result; they
 * meet through NeedsService and the event pools.
 */
#include "Game/Features/Needs/FeatureNeeds.h"

#include "Game/Features/Needs/Systems/NeedsDecreaseSystem.h"
#include "Game/Features/Needs/Systems/NeedsOptionsApplySystem.h"
#include "Game/Features/Needs/Systems/NeedsOptionsChangeSystem.h"
#include "Game/Features/Needs/Systems/UiNeedsSystem.h"

namespace Game::inline Features::inline Needs
{
FeatureNeeds::FeatureNeeds()
{
    AddSystems<NeedsDecreaseSystem, NeedsOptionsChangeSystem, NeedsOptionsApplySystem, UiNeedsSystem>();
}
}
