/*
 * Answers questions about the stack of shown screen types and about an optional set of allowed
 * ones.
 */
#include "Game/Features/Screens/ScreensService.h"

#include "Game/Helpers/MiscExtensions.h"

namespace Game::inline Features::inline Screens
{
bool ScreensService::IsScreenShown(std::type_index type) const
{
    return MiscExtensions::Contains(_shownScreensStack, type);
}

std::optional<std::type_index> ScreensService::TopShownScreen() const
{
    if (_shownScreensStack.empty())
        return std::nullopt;
    return _shownScreensStack.back();
}

bool ScreensService::IsScreenAllowed(std::type_index screenType) const
{
    // With no set stored every type passes, whereas a stored but empty set refuses every type.
    return !_allowedScreens || _allowedScreens->contains(screenType);
}
}
