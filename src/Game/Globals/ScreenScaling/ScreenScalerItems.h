#pragma once

#include "Game/Globals/ScreenScaling/AScreenScalerItem.h"

// Each item blends between two values by where the screen's ratio lies between two ratios, which must differ.
namespace Game::inline Globals::inline ScreenScaling
{
// Sets the orthographic size of the camera on its node.
class ScreenScalerItemCamera final : public AScreenScalerItem
{
public:
    struct Refs
    {
        float RatioForMinSize = RATIO_9_16;
        float MinSize = 0;
        float RatioForMaxSize = RATIO_9_20;
        float MaxSize = 0;
    };

    ScreenScalerItemCamera(Engine::Node& node, Refs refs) : AScreenScalerItem(node), _refs(refs) {}

    void Scale(float ratio, float canvasSafeOffsetTop, float canvasSafeOffsetBot) override;

private:
    Refs _refs;
};

// Moves its node up or down, clear of the safe area's inset. From the top, the two positions change places.
class ScreenScalerItemPosY final : public AScreenScalerItem
{
public:
    struct Refs
    {
        bool IsFromTop = false;
        float RatioForMinPos = RATIO_9_20;
        float MinPos = 0;
        float RatioForMaxPos = RATIO_9_16;
        float MaxPos = 0;
    };

    ScreenScalerItemPosY(Engine::Node& node, Refs refs) : AScreenScalerItem(node), _refs(refs) {}

    void Scale(float ratio, float canvasSafeOffsetTop, float canvasSafeOffsetBot) override;

private:
    Refs _refs;
};

// A length at the top or the bottom of the screen, which grows by the safe area's inset on that side.
struct ScreenScalerEdgeSize
{
    bool IsFromTop = false;
    float RatioForMinSize = AScreenScalerItem::RATIO_9_20;
    float MinSize = 0;
    float RatioForMaxSize = AScreenScalerItem::RATIO_9_16;
    float MaxSize = 0;
};

// Sets its node's height.
class ScreenScalerItemSizeY final : public AScreenScalerItem
{
public:
    using Refs = ScreenScalerEdgeSize;

    ScreenScalerItemSizeY(Engine::Node& node, Refs refs) : AScreenScalerItem(node), _refs(refs) {}

    void Scale(float ratio, float canvasSafeOffsetTop, float canvasSafeOffsetBot) override;

private:
    Refs _refs;
};

// Sets the top or bottom inset of a node that is stretched over its parent with a centred pivot, and keeps the other.
class ScreenScalerItemRelativeSize final : public AScreenScalerItem
{
public:
    using Refs = ScreenScalerEdgeSize;

    ScreenScalerItemRelativeSize(Engine::Node& node, Refs refs) : AScreenScalerItem(node), _refs(refs) {}

    void Scale(float ratio, float canvasSafeOffsetTop, float canvasSafeOffsetBot) override;

private:
    Refs _refs;
};
}
