#pragma once

#include "veskframework/Pools/VeskEntries.h"

namespace Game::inline UI::inline BotPanel
{
class UiBotPanelToggle;
}

namespace Game::inline Features::inline BotPanel::inline Commands
{
// The player tapped a toggle of the bottom panel.
struct BotPanelToggleTapCmd : Vesk::IVeskEntrySignal
{
    void Set(UiBotPanelToggle& toggle) { Toggle = &toggle; }

    UiBotPanelToggle* Toggle = nullptr;
};
}
