/*
 * Sizes and places the pointer of a vertical scroll bar. The size callback sets the pointer's
 * height and how far it may travel, and the position callback places it within that limit.
 */
#include "Game/UI/Common/Scroll/UiScrollViewBar.h"

#include "Game/UI/Common/Scroll/UiScrollView.h"

namespace Game::inline UI::inline Common::inline Scroll
{
void UiScrollViewBar::OnUpdateSizes()
{
    const float barHeight = _refs.BarRt.Size().y;
    // Content of 400 in a viewport of 100 gives a bar of 200 a pointer of 50, and a limit of 75 to
    // either side of the centre.
    const float pointerHeight = barHeight * Engine::Clamp01(Scroll->ViewportSize().y / Scroll->ContentSize().y);
    _refs.PointerRt.SizeDelta.y = pointerHeight;
    _limitPosY = std::max(0.0f, barHeight / 2 - pointerHeight / 2);

    // The pointer's place depends on the sizes, and the view says nothing while its content stays where it is.
    OnContentPosChanged();
}

void UiScrollViewBar::OnContentPosChanged()
{
    // The pointer has no room to move, and the division by the range's size is skipped.
    if (_limitPosY == 0)
    {
        _refs.PointerRt.AnchoredPos = {};
        return;
    }

    const Engine::Rect& bounds = Scroll->ContentPosBounds();
    const float shareLeft = 1 - (Scroll->ContentPos().y - bounds.Min.y) / bounds.Size.y;
    // With a limit of 75, a share of 1 gives 75, 0.5 gives 0 and 0 gives -75.
    _refs.PointerRt.AnchoredPos = {0, _limitPosY * 2 * Engine::Clamp01(shareLeft) - _limitPosY};
}

void UiScrollViewBar::InitImpl()
{
    // OnContentPosChanged counts from the bar's centre, so the pointer must be anchored there.
    Engine::Node& pointer = _refs.PointerRt;
    pointer.Pivot = pointer.AnchorMin = pointer.AnchorMax = Engine::Anchor::CENTER;
}
}
