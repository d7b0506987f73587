/*
 * Registers the system that sells tech levels and the one that shows them.
 */
#include "Game/Features/Techs/FeatureTechs.h"

#include "Game/Features/Techs/Systems/TechsSystem.h"
#include "Game/Features/Techs/Systems/UiTechsSystem.h"

namespace Game::inline Features::inline Techs
{
FeatureTechs::FeatureTechs()
{
    AddSystems<TechsSystem, UiTechsSystem>();
}
}
