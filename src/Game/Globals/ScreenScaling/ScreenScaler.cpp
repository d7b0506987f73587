/*
 * Keeps the camera viewport, the canvas items and the pointer conversions in line with the
 * screen's shape. A fit has two halves: FitViewport stores the screen size and sets the side bars,
 * then FitContent stores the resulting viewport and canvas size and scales the items. The
 * constructor, CrInitAndScale and CrFollowResizes run both halves at once, while CrRotate waits
 * between them for the canvas to settle. The conversions read the stored sizes, so they match the
 * last fit. OnFrame starts a rotation only after CrInitAndScale has found a tablet.
 */
#include "Game/Globals/ScreenScaling/ScreenScaler.h"

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/platform/IDevice.h"
#include "engine/scene/Node.h"
#include "engine/tasks/Scheduler.h"
#include "engine/world/Camera.h"

namespace Game::inline Globals::inline ScreenScaling
{
namespace
{
constexpr float INIT_DELAY = 0.01f;
constexpr float TABLET_MIN_RATIO = 0.6666667f;
constexpr float TABLET_MIN_INCHES = 7.1f;
constexpr int STABLE_CANVAS_FRAMES = 5;
// A squared distance: the canvas may move by less than 0.00001 units in a frame and still count as
// stable.
constexpr float STABLE_CANVAS_SQR_DIST = 1e-10f;

bool IsLandscape(Engine::EOrientation orientation)
{
    return orientation == Engine::EOrientation::LandscapeLeft || orientation == Engine::EOrientation::LandscapeRight;
}

bool HasShape(Engine::Vec2 size, bool isLandscape)
{
    return isLandscape ? size.x > size.y : size.y > size.x;
}
}

ScreenScaler::ScreenScaler(Engine::Node& node, Refs refs) : Behaviour(node), _refs(std::move(refs))
{
    Fit(true);
    _crResizes = GetFacilities().Scheduler.Watch(CrFollowResizes());
}

Engine::Task<> ScreenScaler::CrInitAndScale()
{
    Display().SetLandscapeAllowed(false);
    _allowRotation = false;
    co_await GetFacilities().Scheduler.Delay(INIT_DELAY);

    Fit(true);
    _targOrient = Display().Orientation();
    // IsTablet reads _screenSize, so it has to follow the Fit above.
    _allowRotation = IsTablet();
    if (_allowRotation)
        Display().SetLandscapeAllowed(true);
    else
        SetEnabled(false);
}

void ScreenScaler::OnFrame()
{
    if (!_allowRotation)
        return;

    if (GetFacilities().Time.Scale() == 0)
    {
        // While the game is paused a rotation is put off, not lost. One that was under way is
        // noted before it is cancelled, since it may have fitted the viewport but not the content.
        // A turn made during the pause is noticed afterwards, because _targOrient keeps its old
        // value until then.
        _forceRotatePended |= _crRotation.IsPending();
        _crRotation.Cancel();
    }
    else if (Display().Orientation() != _targOrient || _forceRotatePended)
    {
        _forceRotatePended = false;
        _targOrient = Display().Orientation();
        _crRotation = GetFacilities().Scheduler.Watch(CrRotate(IsLandscape(_targOrient)));
    }
}

Engine::Task<> ScreenScaler::CrRotate(bool isLandscape)
{
    // The screen takes its new shape some frames after the device reports the turn.
    while (!HasShape(Display().Size(), isLandscape))
        co_await GetFacilities().Scheduler.NextFrame();

    // The viewport goes first and the content last, once the canvas size can be relied on. In
    // landscape the items get no safe area insets. The event comes at the end, so that its
    // listeners find the new sizes in place.
    FitViewport();
    co_await CrWaitForStableCanvas();
    FitContent(!isLandscape);
    EvOrientationChanged.Raise();
}

Engine::Task<> ScreenScaler::CrWaitForStableCanvas() const
{
    for (int stableFrames = 0; stableFrames < STABLE_CANVAS_FRAMES;)
    {
        const Engine::Vec2 before = _refs.MainCanvasRT.SizeDelta;
        co_await GetFacilities().Scheduler.EndOfFrame();
        const bool isSame = Engine::SqrLength(_refs.MainCanvasRT.SizeDelta - before) < STABLE_CANVAS_SQR_DIST;
        // One changed frame starts the count again, so the frames must be stable in a row.
        stableFrames = isSame ? stableFrames + 1 : 0;
    }
}

// A window changes its size without turning. A routine, because this must go on while the component is disabled.
Engine::Task<> ScreenScaler::CrFollowResizes()
{
    for (;;)
    {
        co_await GetFacilities().Scheduler.NextFrame();
        const Engine::Vec2 size = Display().Size();
        // Fit stores the new size, so each change is handled once. A size of 0 is passed over,
        // because the ratios divide by width and height. The safe area is left out only in
        // landscape on a device that may rotate.
        if (size != _screenSize && size.x > 0 && size.y > 0)
            Fit(!_allowRotation || !IsLandscape(Display().Orientation()));
    }
}

bool ScreenScaler::IsTablet() const
{
    // The shorter side over the longer, so the answer is the same in either orientation. 1536 by
    // 2048 gives 0.75, a tablet. 1080 by 2400 at 400 dpi gives 0.45 and about 6.6 inches across
    // the diagonal, which is not.
    const float ratio = std::min(_screenSize.x, _screenSize.y) / std::max(_screenSize.x, _screenSize.y);
    const float inches = std::sqrt(Engine::SqrLength(_screenSize)) / Display().Dpi();
    return ratio >= TABLET_MIN_RATIO || inches >= TABLET_MIN_INCHES;
}

void ScreenScaler::Fit(bool useSafeArea)
{
    FitViewport();
    FitContent(useSafeArea);
}

void ScreenScaler::FitViewport()
{
    _screenSize = Display().Size();
    AddBlackBarsIfRequired(_screenSize);
}

void ScreenScaler::AddBlackBarsIfRequired(Engine::Vec2 screenSize)
{
    const bool hasBars = screenSize.x / screenSize.y > WIDEST_RATIO;
    // The width is a fraction of the screen's. For 1000 by 800 the ratio is 1.25, so the view
    // takes 800 * 0.625 / 1000 = 0.5 of the width and starts at 0.25.
    const float width = hasBars ? screenSize.y * WIDEST_RATIO / screenSize.x : 1;
    _refs.MainCamera.SetViewport({{(1 - width) / 2, 0}, {width, 1}});
    _refs.BackCamera.GetNode().SetActive(hasBars);
}

void ScreenScaler::FitContent(bool useSafeArea)
{
    // Read after FitViewport has set the viewport, so the rectangle already leaves out the side
    // bars.
    _screenViewport = _refs.MainCamera.PixelRect();
    _canvasSize = _refs.MainCanvasRT.SizeDelta;
    ScaleItems(useSafeArea);
}

void ScreenScaler::ScaleItems(bool useSafeArea)
{
    const float ratio = _screenViewport.Size.x / _screenViewport.Size.y;
    const Engine::Insets safe = GetCanvasSafeOffsets();
    // The configured offset may be negative and use up the inset, but never push past the edge: an
    // inset of 40 with an offset of -60 gives 0.
    const float top = useSafeArea ? std::max(0.0f, safe.Top + _refs.SafeAreaTopOffset) : 0;
    const float bottom = useSafeArea ? std::max(0.0f, safe.Bottom + _refs.SafeAreaBotOffset) : 0;
    for (AScreenScalerItem* item : _refs.Items)
        item->Scale(ratio, top, bottom);
}

Engine::Insets ScreenScaler::GetCanvasSafeOffsets() const
{
    const Engine::EPlatform platform = GetFacilities().Device.Platform();
    if (platform == Engine::EPlatform::Other)
        return {};

    const Engine::Rect safeArea = Display().SafeArea();
    // The scale from the widths serves for heights too. With a canvas of 1080 by 2400 on a screen
    // of 540 by 1200 it is 2, so a safe area from y = 30 with a height of 1120 gives bottom = 60
    // and top = 2400 - (2240 + 60) = 100.
    const float unitsPerPixel = _canvasSize.x / _screenSize.x;
    const float bottom = unitsPerPixel * safeArea.Min.y;
    const float top = _canvasSize.y - (unitsPerPixel * safeArea.Size.y + bottom);
    if (platform == Engine::EPlatform::IPhone)
        return {.Top = bottom, .Bottom = top};
    return {.Top = top, .Bottom = bottom};
}

Engine::Vec2 ScreenScaler::CursorToCanvasPos() const
{
    return GetFacilities().Input.PointerPosition() / _screenSize * _canvasSize;
}

Engine::Vec2 ScreenScaler::CursorToWorldPos() const
{
    return CursorToWorldPos(GetFacilities().Input.PointerPosition());
}

Engine::Vec2 ScreenScaler::PedToWorldPos(const Engine::PointerEvent& event) const
{
    return CursorToWorldPos(event.Position);
}

Engine::Vec2 ScreenScaler::CursorToWorldPos(Engine::Vec2 cursor) const
{
    return _refs.MainCamera.ScreenToWorld(_screenViewport.Clamp(cursor));
}

Engine::Vec2 ScreenScaler::GetRtCanvasPos(const Engine::Node& rt) const
{
    return ScreenToCanvasLocal(rt.WorldPosition());
}

Engine::Vec2 ScreenScaler::GetRtCanvasPos(const Engine::Node& rt, Engine::Vec2 desiredAnchor,
                                          Engine::Vec2 desiredPivot) const
{
    // The first term moves the origin from the canvas's centre to the anchor, the second moves
    // from the node's own pivot to the desired one. On a canvas 1000 wide, a centred node 100 wide
    // at x = -200 has its left edge at -200 + 500 - 50 = 250 from the canvas's left.
    return GetRtCanvasPos(rt) + (Engine::Anchor::CENTER - desiredAnchor) * MainCanvasRect().Size +
           rt.Size() * (desiredPivot - rt.Pivot);
}

bool ScreenScaler::IsCanvasPosInRt(Engine::Vec2 canvasPos, const Engine::Node& rt) const
{
    const Engine::Vec2 corner = GetRtCanvasPos(rt, Engine::Anchor::BOTTOM_LEFT, Engine::Anchor::BOTTOM_LEFT);
    return Engine::Rect{corner, rt.Size()}.Contains(canvasPos);
}

Engine::Vec2 ScreenScaler::WorldPosToCanvasPos(Engine::Vec2 world) const
{
    return ScreenToCanvasLocal(_refs.MainCamera.WorldToScreen(world));
}

Engine::Vec2 ScreenScaler::CanvasPosToWorldPos(Engine::Vec2 pos) const
{
    return _refs.MainCamera.ScreenToWorld(pos);
}

Engine::Rect ScreenScaler::MainCanvasRect() const
{
    return _refs.MainCanvasRT.LocalRect();
}

Engine::Vec2 ScreenScaler::ScreenToCanvasLocal(Engine::Vec2 screenPoint) const
{
    // If the canvas's transform cannot be undone, the point comes back unchanged.
    return _refs.MainCanvasRT.WorldTransform().Unapply(screenPoint).value_or(screenPoint);
}
}
