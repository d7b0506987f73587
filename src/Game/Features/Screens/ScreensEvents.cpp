/*
 * Reads the need back from the int that ScreenShowCmd::SetNeed put in the first payload.
 */
#include "Game/Features/Screens/ScreensEvents.h"

#include "Game/UI/Needs/UiNeedScreen.h"

namespace Game::inline Features::inline Screens::inline Events
{
std::optional<ENeed> ScreenShownEv::IsNeed() const
{
    if (!Is<UiNeedScreen>())
        return std::nullopt;
    return static_cast<ENeed>(_dataA.Int);
}
}
