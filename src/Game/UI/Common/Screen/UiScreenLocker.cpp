/*
 * Counts locks so that holders may overlap: after two locks and one unlock the count is 1 and the
 * node stays active.
 */
#include "Game/UI/Common/Screen/UiScreenLocker.h"

#include "engine/scene/Node.h"

#include <stdexcept>

namespace Game::inline UI::inline Common::inline Screen
{
UiScreenLocker::UiScreenLocker(Engine::Node& node) : Component(node)
{
    node.SetActive(false);
}

void UiScreenLocker::SetLock(bool isLock)
{
    _counter += isLock ? 1 : -1;
    if (_counter < 0)
        throw std::logic_error("counter: " + std::to_string(_counter));

    GetNode().SetActive(_counter > 0);
}
}
