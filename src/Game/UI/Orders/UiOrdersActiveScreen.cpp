/*
 * Adds the van's setup to that of the order list, and writes counts as free out of all: 3 used of
 * 5 give 2/5.
 */
#include "Game/UI/Orders/UiOrdersActiveScreen.h"

#include <fmt/core.h>

namespace Game::inline UI::inline Orders
{
void UiOrdersActiveScreen::InitScreen(ICtxForUi& ctx)
{
    UiOrdersScreenBase::InitScreen(ctx);
    _refs.Van.Init(ctx);
}

void UiOrdersActiveScreen::ShowFree(Engine::Text& text, int countUsed, int countMax)
{
    text.SetText(fmt::format("{}/{}", FreeCount(countUsed, countMax), countMax));
}
}
