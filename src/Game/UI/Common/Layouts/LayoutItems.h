#pragma once

#include "engine/scene/Node.h"

#include <algorithm>
#include <vector>

namespace Game::inline UI::inline Common::inline Layouts
{
// The children that an aligner places, in order: those that are switched on themselves and not ignored.
inline std::vector<Engine::Node*> LayoutItems(const Engine::Node& container,
                                              const std::vector<const Engine::Node*>& ignoreList)
{
    std::vector<Engine::Node*> items;
    for (const auto& child : container.Children())
        if (child->IsActiveSelf() && std::ranges::count(ignoreList, child.get()) == 0)
            items.push_back(child.get());
    return items;
}
}
