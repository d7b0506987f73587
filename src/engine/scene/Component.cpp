/*
 * Ties components to the scene that runs them.
 */
#include "engine/scene/Component.h"

#include "engine/scene/Scene.h"

#include <algorithm>

namespace Engine
{
const Facilities& Component::GetFacilities() const
{
    return _node.GetScene().GetFacilities();
}

Behaviour::Behaviour(Node& node) : Component(node)
{
    node.GetScene()._behaviours.push_back(this);
}

Behaviour::~Behaviour()
{
    // Blanked, not erased, so a pass by index keeps its places.
    std::ranges::replace(GetNode().GetScene()._behaviours, this, nullptr);
}
}
