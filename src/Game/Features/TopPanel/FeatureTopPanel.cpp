/*
 * Registers the single system that keeps the top panel current.
 */
#include "Game/Features/TopPanel/FeatureTopPanel.h"

#include "Game/Features/TopPanel/Systems/UiTopPanelSystem.h"

namespace Game::inline Features::inline TopPanel
{
FeatureTopPanel::FeatureTopPanel()
{
    AddSystems<UiTopPanelSystem>();
}
}
