/*
 * Turns the pages of a view by tap: the size callback counts the pages, the position callback
 * finds the nearest one, and a tap scrolls from there.
 */
#include "Game/UI/Common/Scroll/UiScrollSnapButton.h"

#include "Game/UI/Common/Buttons/UiButton.h"
#include "Game/UI/Common/RequiredComponent.h"

namespace Game::inline UI::inline Common::inline Scroll
{
void UiScrollSnapButton::OnUpdateSizes()
{
    _totalStepsCount = StepsIn(Scroll->ContentSize().x);
    _visibleStepsCount = StepsIn(Scroll->ViewportSize().x);
    // Gets the call below past its early return, as the counts may have changed while the page did
    // not.
    _currStep = -1;
    OnContentPosChanged();
}

void UiScrollSnapButton::OnContentPosChanged()
{
    const int step = NearestStep();
    if (step == _currStep)
        return;

    _currStep = step;
    // With 5 pages of which 2 fit, a forward button hides from step 3 on, as 3 + 2 is not below 5.
    GetNode().SetActive(_refs.StepDelta < 1 ? step > 0 : step + _visibleStepsCount < _totalStepsCount);
}

void UiScrollSnapButton::InitImpl()
{
    RequiredComponent<UiButton>(GetNode()).UpdateOnClick([this] { OnTap(); });
}

void UiScrollSnapButton::OnTap()
{
    Scroll->ScrollToPos({Scroll->SnapSize().x * static_cast<float>(_currStep + _refs.StepDelta), 0});
}
}
