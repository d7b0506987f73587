/*
 * Lines up a node's children along x or y by walking one running distance from the side where the
 * row starts. Align collects the items afresh, turns the mode into a start and a gap, and hands
 * both to PlaceItems. ItemsLength and PlaceItems read that collected list, so it has to be filled
 * before either runs.
 */
#include "Game/UI/Common/Layouts/UiRowAligner.h"

#include "Game/UI/Common/Layouts/LayoutItems.h"

namespace Game::inline UI::inline Common::inline Layouts
{
void UiRowAligner::Align()
{
    _items = LayoutItems(GetNode(), _row.IgnoreList);
    const float leading = _row.OffsetLeading;
    const float trailing = _row.OffsetTrailing;
    const float room = GetNode().Size()[Axis()];
    const float gapsCount = static_cast<float>(_items.size()) - 1;
    switch (_row.Mode)
    {
    case ERowMode::Leading:
        PlaceItems(leading, _row.Space);
        break;
    case ERowMode::Middle:
        PlaceItems(leading + (room - (ItemsLength() + _row.Space * gapsCount)) / 2 - trailing, _row.Space);
        break;
    case ERowMode::Trailing:
        PlaceItems(trailing, _row.Space, true);
        break;
    case ERowMode::Fill:
        // With fewer than two items there is no gap to divide the room by.
        PlaceItems(leading - trailing, gapsCount < 1 ? 0 : (room - (ItemsLength() + leading + trailing)) / gapsCount);
        break;
    case ERowMode::Resize:
        GetNode().SizeDelta[Axis()] = PlaceItems(leading, _row.Space) + trailing;
        break;
    }
}

float UiRowAligner::ItemsLength() const
{
    float length = 0;
    for (const Engine::Node* item : _items)
        length += item->Size()[Axis()];
    return length;
}

float UiRowAligner::PlaceItems(float start, float gap, bool isFromTrailing) const
{
    const int axis = Axis();
    // Positions along y grow upwards, so a vertical row runs down from anchor 1 with negative
    // positions; starting from the trailing side flips either axis.
    const bool isDescending = _row.IsVertical != isFromTrailing;
    const float anchor = isDescending ? 1 : 0;
    float distance = start;
    for (Engine::Node* item : _items)
    {
        item->AnchorMin[axis] = item->AnchorMax[axis] = anchor;
        const float size = item->Size()[axis];
        const float shareBeforePivot = _row.IsVertical ? std::abs(anchor - item->Pivot.y) : item->Pivot.x;
        // A position places the pivot, so the share of the item before its pivot is added first
        // and the rest after. From start 10 with gap 5, two horizontal items 100 wide with pivot
        // 0.5 land at 60 and 165, and the result is 215.
        distance += shareBeforePivot * size;
        item->AnchoredPos[axis] = isDescending ? -distance : distance;
        distance += (1 - shareBeforePivot) * size + gap;
    }
    return distance - gap;
}
}
