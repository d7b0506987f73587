#pragma once

#include "Game/UI/Common/Scroll/UiScrollView.h"

namespace Game::inline UI::inline Common::inline Scroll
{
// A peripheral that counts in pages: the horizontal snap steps of its view.
class UiScrollSnapPeripheral : public UiScrollViewPeripheral
{
protected:
    explicit UiScrollSnapPeripheral(Engine::Node& node) : UiScrollViewPeripheral(node) {}

    // To the nearest whole page. A view that does not snap has none.
    int StepsIn(float width) const
    {
        const float stepWidth = Scroll->SnapSize().x;
        return stepWidth > 0 ? Engine::RoundToInt(width / stepWidth) : 0;
    }

    int NearestStep() const
    {
        const float x = Scroll->ContentPos().x;
        return StepsIn(Scroll->IsPosNegative() ? -x : x);
    }
};
}
