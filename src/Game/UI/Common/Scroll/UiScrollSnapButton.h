#pragma once

#include "Game/UI/Common/Scroll/UiScrollSnapPeripheral.h"

namespace Game::inline UI::inline Common::inline Scroll
{
// Makes the UiButton on its node turn the pages of a horizontal view, and hides it at the end that it leads to.
class UiScrollSnapButton : public UiScrollSnapPeripheral
{
public:
    struct Refs
    {
        // Pages per tap; below 1 for a button that goes back.
        int StepDelta = 0;
    };

    UiScrollSnapButton(Engine::Node& node, Refs refs) : UiScrollSnapPeripheral(node), _refs(refs) {}

    void OnUpdateSizes() override;
    void OnContentPosChanged() override;

private:
    void InitImpl() override;
    void OnTap();

    Refs _refs;
    int _totalStepsCount = 0;
    int _visibleStepsCount = 0;
    int _currStep = -1;
};
}
