#pragma once

#include "Game/UI/Common/Icons/UiIconsPanel.h"

namespace Game::inline UI::inline Icons
{
// The icons along the right edge. A class of its own, because panels are found by class.
class UiIconsRightPanel final : public UiIconsPanel
{
public:
    using UiIconsPanel::UiIconsPanel;
};
}
