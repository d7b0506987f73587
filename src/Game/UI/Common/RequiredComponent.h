#pragma once

#include "engine/scene/Node.h"

#include <stdexcept>

namespace Game::inline UI::inline Common
{
// The component that a widget cannot work without and expects on the given node.
template <typename C>
C& RequiredComponent(const Engine::Node& node)
{
    if (C* component = node.Find<C>())
        return *component;
    throw std::logic_error("node " + node.Name + " lacks a component that its widget needs");
}
}
