#pragma once

#include "Game/UI/Common/Scroll/UiScrollViewPeripheral.h"

namespace Game::inline UI::inline Common::inline Scroll
{
// A scroll bar that shows how much of a vertical view's content is in sight, and which part.
class UiScrollViewBar : public UiScrollViewPeripheral
{
public:
    struct Refs
    {
        Engine::Node& BarRt;

        // A child of the bar.
        Engine::Node& PointerRt;
    };

    UiScrollViewBar(Engine::Node& node, Refs refs) : UiScrollViewPeripheral(node), _refs(refs) {}

    void OnUpdateSizes() override;
    void OnContentPosChanged() override;

private:
    void InitImpl() override;

    Refs _refs;
    float _limitPosY = 0;
};
}
