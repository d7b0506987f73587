#pragma once

#include "Game/UI/Common/Layouts/UiRowAligner.h"

namespace Game::inline UI::inline Common::inline Layouts
{
// Lines up the children of its node side by side.
class UiHorizontalAligner : public UiRowAligner
{
public:
    enum class EMode
    {
        Left,
        Middle,
        // The first child is rightmost. The children's pivots belong in their middles.
        Right,
        Fill,
        // As Left, and the node takes the width of the row.
        Resize,
    };

    struct Refs
    {
        EMode Mode = EMode::Left;
        float Space = 0;
        float OffsetLeft = 0;
        float OffsetRight = 0;
        std::vector<const Engine::Node*> IgnoreList;
    };

    UiHorizontalAligner(Engine::Node& node, Refs refs)
        : UiRowAligner(node, {false, static_cast<ERowMode>(refs.Mode), refs.Space, refs.OffsetLeft, refs.OffsetRight,
                              std::move(refs.IgnoreList)})
    {
    }
};
}
