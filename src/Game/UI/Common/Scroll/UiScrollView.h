#pragma once

#include "Game/UI/Common/Scroll/ScrollEngine.h"
#include "Game/UI/Common/Scroll/UiScrollViewPeripheral.h"
#include "engine/input/PointerHandlers.h"
#include "engine/scene/Node.h"

#include <optional>

namespace Game::inline Globals::inline ScreenScaling
{
class IScreenHelper;
}

namespace Game::inline UI::inline Common::inline Scroll
{
// Moves content under a viewport by its anchored position. A drag may start anywhere on or below the view's node.
class UiScrollView : public Engine::Behaviour, public Engine::IDragHandler
{
public:
    struct Refs
    {
        bool IsDragDisabled = false;
        ScrollEngine::Config Config;
        Engine::Node& ViewportRT;
        Engine::Node& ContentRT;
        std::vector<UiScrollViewPeripheral*> Peripherals;
    };

    UiScrollView(Engine::Node& node, Refs refs);

    void Init(const IScreenHelper& screenHelper, bool withUpdateSizes);

    // To be called when the content changed its size. It moves by `shift` and comes to rest within its new range,
    // unless a finger is dragging it: that drag goes on.
    void UpdateSizes(Engine::Vec2 shift = {});

    void ScrollToPos(Engine::Vec2 pos) { _engine.StartManualScrollToPos(ContentPos(), pos); }

    // Stops all motion, also a drag.
    void SetPos(Engine::Vec2 pos);

    bool IsPosNegative() const { return _refs.Config.IsPosNegative; }
    Engine::Vec2 SnapSize() const { return _refs.Config.SnapSize; }
    ScrollEngine::EState StateX() const { return _engine.StateX(); }
    ScrollEngine::EState StateY() const { return _engine.StateY(); }
    const Engine::Rect& ContentPosBounds() const { return _engine.ContentPosBounds(); }
    Engine::Vec2 ContentPos() const { return _refs.ContentRT.AnchoredPos; }
    Engine::Vec2 ContentSize() const { return _refs.ContentRT.Size(); }
    Engine::Vec2 ViewportSize() const { return _refs.ViewportRT.Size(); }

    void OnBeginDrag(const Engine::PointerEvent& event) override;
    void OnEndDrag(const Engine::PointerEvent& event) override;

private:
    void OnFrame() override;
    bool IsHitTarget() const override { return !_refs.IsDragDisabled; }
    bool IsRunning() const { return _screenHelper && IsEnabled() && GetNode().IsActiveInHierarchy(); }
    void Apply(Engine::Vec2 pos);

    Refs _refs;
    const IScreenHelper* _screenHelper = nullptr;
    ScrollEngine _engine;
    std::optional<Engine::Vec2> _measuredViewportSize;

    // Not the same as a held pointer: by the time a hidden view runs again, that may be another press.
    bool _isDragging = false;
};
}
