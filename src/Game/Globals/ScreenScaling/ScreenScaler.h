#pragma once

#include "Game/Globals/ScreenScaling/AScreenScalerItem.h"
#include "Game/Globals/ScreenScaling/IScreenHelper.h"
#include "engine/core/Event.h"
#include "engine/platform/IDisplay.h"
#include "engine/tasks/Task.h"

namespace Engine
{
class Camera;
}

namespace Game::inline Globals::inline ScreenScaling
{
// Fits the scene to the screen with side bars and scaler items: at the start, when a tablet is turned and when a window
// is resized.
class ScreenScaler : public Engine::Behaviour, public IScreenHelper
{
public:
    // Width over height. A wider screen gets side bars.
    static constexpr float WIDEST_RATIO = 0.625f;

    struct Refs
    {
        // Added to the safe area's insets, in canvas units.
        float SafeAreaTopOffset = 0;
        float SafeAreaBotOffset = 0;
        Engine::Camera& MainCamera;
        // Draws the side bars.
        Engine::Camera& BackCamera;
        Engine::Node& MainCanvasRT;
        std::vector<AScreenScalerItem*> Items;
    };

    // Fits the scene at once, so that the very first frame has the right shape.
    ScreenScaler(Engine::Node& node, Refs refs);

    Engine::Task<> CrInitAndScale();

    Engine::Vec2 CursorToCanvasPos() const override;
    Engine::Vec2 CursorToWorldPos() const override;
    Engine::Vec2 PedToWorldPos(const Engine::PointerEvent& event) const override;
    Engine::Vec2 CursorToWorldPos(Engine::Vec2 cursor) const override;
    Engine::Vec2 GetRtCanvasPos(const Engine::Node& rt) const override;
    Engine::Vec2 GetRtCanvasPos(const Engine::Node& rt, Engine::Vec2 desiredAnchor,
                                Engine::Vec2 desiredPivot) const override;
    bool IsCanvasPosInRt(Engine::Vec2 canvasPos, const Engine::Node& rt) const override;
    Engine::Vec2 WorldPosToCanvasPos(Engine::Vec2 world) const override;
    Engine::Vec2 CanvasPosToWorldPos(Engine::Vec2 pos) const override;
    Engine::Rect MainCanvasRect() const override;

    Engine::Event<> EvOrientationChanged;

private:
    void OnFrame() override;
    Engine::Task<> CrRotate(bool isLandscape);
    Engine::Task<> CrWaitForStableCanvas() const;
    Engine::Task<> CrFollowResizes();
    bool IsTablet() const;

    void Fit(bool useSafeArea);
    void FitViewport();
    void AddBlackBarsIfRequired(Engine::Vec2 screenSize);
    void FitContent(bool useSafeArea);
    void ScaleItems(bool useSafeArea);
    Engine::Insets GetCanvasSafeOffsets() const;

    Engine::Vec2 ScreenToCanvasLocal(Engine::Vec2 screenPoint) const;
    Engine::IDisplay& Display() const { return GetFacilities().Display; }

    Refs _refs;
    Engine::Vec2 _screenSize{};
    Engine::Vec2 _canvasSize{};
    Engine::Rect _screenViewport;
    bool _allowRotation = false;
    Engine::Task<> _crRotation;
    Engine::EOrientation _targOrient = Engine::EOrientation::Portrait;
    bool _forceRotatePended = false;
    Engine::Task<> _crResizes;
};
}
