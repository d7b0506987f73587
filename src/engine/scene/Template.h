#pragma once

#include <functional>

namespace Engine
{
class Node;

// A recipe for a piece of scene whose main component is a C. Calling it builds a new, active copy as the last child
// of the given node; every reference inside the copy points into that copy.
template <typename C>
using Template = std::function<C&(Node& parent)>;
}
