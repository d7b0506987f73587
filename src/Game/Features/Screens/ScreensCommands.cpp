/*
 * Packs a need into a show command, as an int in the first payload.
 */
#include "Game/Features/Screens/ScreensCommands.h"

#include "Game/UI/Needs/UiNeedScreen.h"

namespace Game::inline Features::inline Screens::inline Commands
{
void ScreenShowCmd::SetNeed(ENeed need)
{
    Set<UiNeedScreen>(true);
    DataA = {.Int = static_cast<int>(need)};
}
}
