/*
 * Writes the number of free slots before a localized caption: 3 used of 5 give 2. The text is
 * resized before the row that holds it is aligned.
 */
#include "Game/UI/Orders/UiOrdersPendedScreen.h"

#include "engine/locales/Localization.h"

#include <fmt/core.h>

namespace Game::inline UI::inline Orders
{
void UiOrdersPendedScreen::SetActiveOrdersCount(int countCurr, int countMax)
{
    const std::string caption = GetFacilities().Localization.Get(_refs.SlotsLocStr);
    _refs.SlotsText.Text().SetText(fmt::format("{} {}", FreeCount(countCurr, countMax), caption));
    _refs.SlotsText.Resize();
    _refs.SlotsAligner.Align();
}
}
