#pragma once

#include "Game/UI/Common/Layouts/UiRowAligner.h"

namespace Game::inline UI::inline Common::inline Layouts
{
// Stacks the children of its node.
class UiVerticalAligner : public UiRowAligner
{
public:
    enum class EMode
    {
        Top,
        Middle,
        // The first child is lowest.
        Bot,
        Fill,
        // As Top, and the node takes the height of the stack.
        Resize,
    };

    struct Refs
    {
        EMode Mode = EMode::Top;
        float Space = 0;
        float OffsetTop = 0;
        float OffsetBot = 0;
        std::vector<const Engine::Node*> IgnoreList;
    };

    UiVerticalAligner(Engine::Node& node, Refs refs)
        : UiRowAligner(node, {true, static_cast<ERowMode>(refs.Mode), refs.Space, refs.OffsetTop, refs.OffsetBot,
                              std::move(refs.IgnoreList)})
    {
    }
};
}
