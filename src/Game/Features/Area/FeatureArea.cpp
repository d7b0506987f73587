/*
 * Adds the area's systems; the relocation one acts on AreaChangeCmd and announces success with
 * AreaChangedEv.
 */
#include "Game/Features/Area/FeatureArea.h"

#include "Game/Features/Area/Systems/AreaChangeSystem.h"
#include "Game/Features/Area/Systems/AreaProgressSystem.h"
#include "Game/Features/Area/Systems/UiAreaSystem.h"

namespace Game::inline Features::inline Area
{
FeatureArea::FeatureArea()
{
    AddSystems<AreaProgressSystem, AreaChangeSystem, UiAreaSystem>();
}
}
