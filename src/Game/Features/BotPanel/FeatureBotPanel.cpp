/*
 * Builds the feature from a single system that handles both taps and looks.
 */
#include "Game/Features/BotPanel/FeatureBotPanel.h"

#include "Game/Features/BotPanel/Systems/UiBotPanelSystem.h"

namespace Game::inline Features::inline BotPanel
{
FeatureBotPanel::FeatureBotPanel()
{
    AddSystems<UiBotPanelSystem>();
}
}
