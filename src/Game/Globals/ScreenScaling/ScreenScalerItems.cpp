/*
 * Applies the screen's ratio and the safe area insets to single nodes. Blend turns the ratio into
 * a weight from 0 to 1, and each item uses it to mix its two configured values. Measure adds the
 * inset for the two items that set a size, and the camera item ignores the insets.
 */
#include "Game/Globals/ScreenScaling/ScreenScalerItems.h"

#include "engine/scene/Node.h"
#include "engine/world/Camera.h"

#include <stdexcept>

namespace Game::inline Globals::inline ScreenScaling
{
namespace
{
// 0 at the ratio for the minimum and 1 at the ratio for the maximum, whichever is the larger.
float Blend(float ratio, float ratioForMin, float ratioForMax)
{
    // Works with the two ratios in either order, as both differences change sign together. From
    // 0.5625 to 0.45, a ratio of 0.50625 gives -0.05625 / -0.1125 = 0.5.
    return Engine::Clamp01((ratio - ratioForMin) / (ratioForMax - ratioForMin));
}

float Measure(const ScreenScalerEdgeSize& size, float ratio, float safeOffsetTop, float safeOffsetBot)
{
    const float t = Blend(ratio, size.RatioForMinSize, size.RatioForMaxSize);
    // The inset is added after the blend, so the result may exceed MaxSize.
    return Engine::Lerp(size.MinSize, size.MaxSize, t) + (size.IsFromTop ? safeOffsetTop : safeOffsetBot);
}
}

void ScreenScalerItemCamera::Scale(float ratio, float, float)
{
    auto* camera = GetNode().Find<Engine::Camera>();
    if (!camera)
        throw std::logic_error(GetNode().Name + " has no camera to scale");

    const float t = Blend(ratio, _refs.RatioForMinSize, _refs.RatioForMaxSize);
    camera->SetOrthographicSize(Engine::Lerp(_refs.MinSize, _refs.MaxSize, t));
}

void ScreenScalerItemPosY::Scale(float ratio, float canvasSafeOffsetTop, float canvasSafeOffsetBot)
{
    const float t = Blend(ratio, _refs.RatioForMinPos, _refs.RatioForMaxPos);
    GetNode().AnchoredPos.y = _refs.IsFromTop ? Engine::Lerp(_refs.MaxPos, _refs.MinPos, t) - canvasSafeOffsetTop
                                              : Engine::Lerp(_refs.MinPos, _refs.MaxPos, t) + canvasSafeOffsetBot;
}

void ScreenScalerItemSizeY::Scale(float ratio, float canvasSafeOffsetTop, float canvasSafeOffsetBot)
{
    GetNode().SizeDelta.y = Measure(_refs, ratio, canvasSafeOffsetTop, canvasSafeOffsetBot);
}

void ScreenScalerItemRelativeSize::Scale(float ratio, float canvasSafeOffsetTop, float canvasSafeOffsetBot)
{
    Engine::Node& rt = GetNode();
    const float inset = Measure(_refs, ratio, canvasSafeOffsetTop, canvasSafeOffsetBot);
    // With a centred pivot, SizeDelta.y is -(top + bottom) and AnchoredPos.y is (bottom - top) /
    // 2, and these lines solve that for the side to keep. Both must be read before either is
    // written. A size of -140 at -30 means top 100 and bottom 40; a new top of 160 gives -60 and
    // -200.
    const float top = _refs.IsFromTop ? inset : -rt.SizeDelta.y / 2 - rt.AnchoredPos.y;
    const float bottom = _refs.IsFromTop ? -rt.SizeDelta.y / 2 + rt.AnchoredPos.y : inset;
    rt.AnchoredPos.y = (bottom - top) / 2;
    rt.SizeDelta.y = -(top + bottom);
}
}
