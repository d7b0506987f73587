/*
 * Moves the content to the position that the scroll engine gives for each frame, and tells the
 * peripherals when it has moved. Init has to come first, as it hands the peripherals their view;
 * until then frames and drags do nothing. SetPos, UpdateSizes and OnFrame all end in Apply, which
 * alone writes the position.
 */
#include "Game/UI/Common/Scroll/UiScrollView.h"

#include "Game/Globals/ScreenScaling/IScreenHelper.h"

#include <utility>

namespace Game::inline UI::inline Common::inline Scroll
{
namespace
{
// A squared length: moves shorter than 0.00001 count as none.
constexpr float MIN_SQR_MOVE = 1e-10f;
}

UiScrollView::UiScrollView(Engine::Node& node, Refs refs)
    : Behaviour(node), _refs(std::move(refs)), _engine(_refs.Config, GetFacilities().Time)
{
}

void UiScrollView::Init(const IScreenHelper& screenHelper, bool withUpdateSizes)
{
    _screenHelper = &screenHelper;
    for (UiScrollViewPeripheral* peripheral : _refs.Peripherals)
        peripheral->Init(*this);
    if (withUpdateSizes)
        UpdateSizes();
}

void UiScrollView::UpdateSizes(Engine::Vec2 shift)
{
    // OnFrame compares the viewport with this size, and leaves the sizes alone until it is first
    // set.
    _measuredViewportSize = ViewportSize();
    const Engine::Vec2 excess = ContentSize() - ViewportSize();
    // Content of 300 in a viewport of 500 has an excess of -200, which becomes a range of 0.
    _engine.UpdateBounds({{}, {std::max(excess.x, 0.0f), std::max(excess.y, 0.0f)}});
    for (UiScrollViewPeripheral* peripheral : _refs.Peripherals)
        peripheral->OnUpdateSizes();

    // SetPos ends a drag, so a view that is being dragged takes the other way: the engine's drag
    // is shifted along with the content.
    if (!_isDragging)
        return SetPos(ContentPos() + shift);

    _engine.ShiftDrag(shift);
    Apply(ContentPos() + shift);
}

void UiScrollView::SetPos(Engine::Vec2 pos)
{
    _isDragging = false;
    Apply(_engine.SetPos(pos));
}

void UiScrollView::OnBeginDrag(const Engine::PointerEvent&)
{
    if (_refs.IsDragDisabled || !IsRunning())
        return;

    _isDragging = true;
    _engine.StartDrag(_screenHelper->CursorToCanvasPos(), ContentPos());
}

// A view that was hidden in mid-drag comes back at rest.
void UiScrollView::OnEndDrag(const Engine::PointerEvent&)
{
    if (std::exchange(_isDragging, false) && !IsRunning())
        SetPos(ContentPos());
}

void UiScrollView::OnFrame()
{
    if (!_screenHelper)
        return;

    // Resizing the window changes the viewport without the list's owner knowing.
    if (_measuredViewportSize && *_measuredViewportSize != ViewportSize())
        UpdateSizes();

    const Engine::Vec2 touch = _isDragging ? _screenHelper->CursorToCanvasPos() : Engine::Vec2{};
    Apply(_engine.UpdateAndGetContentPos(_isDragging, touch, ContentPos()));
}

void UiScrollView::Apply(Engine::Vec2 pos)
{
    if (Engine::SqrLength(pos - ContentPos()) < MIN_SQR_MOVE)
        return;

    // Written before the callbacks, which read it back through ContentPos().
    _refs.ContentRT.AnchoredPos = pos;
    for (UiScrollViewPeripheral* peripheral : _refs.Peripherals)
        peripheral->OnContentPosChanged();
}
}
