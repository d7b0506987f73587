#pragma once

#include "engine/scene/Component.h"

namespace Game::inline UI::inline Common::inline Layouts
{
// Lines up the children of its node along one axis. What the horizontal and the vertical aligner share.
class UiRowAligner : public Engine::Component
{
public:
    void Align();

protected:
    // A row leads from the left or from the top. Both aligners list their own modes in this order.
    enum class ERowMode
    {
        Leading,
        Middle,
        Trailing,
        Fill,
        Resize,
    };

    // An aligner's settings, whichever way it runs.
    struct Row
    {
        bool IsVertical = false;
        ERowMode Mode = ERowMode::Leading;
        float Space = 0;
        float OffsetLeading = 0;
        float OffsetTrailing = 0;
        std::vector<const Engine::Node*> IgnoreList;
    };

    UiRowAligner(Engine::Node& node, Row row) : Component(node), _row(std::move(row)) {}

private:
    int Axis() const { return _row.IsVertical ? 1 : 0; }
    float ItemsLength() const;

    // Returns how far from the side that it starts at the last item ends.
    float PlaceItems(float start, float gap, bool isFromTrailing = false) const;

    Row _row;
    std::vector<Engine::Node*> _items;
};
}
