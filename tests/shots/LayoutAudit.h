#pragma once

#include "engine/scene/Node.h"

#include <string>
#include <vector>

namespace Testing
{
// A line for each seen text that does not fit, is too small or runs into another, and for each seen button that is
// too small or lies on another.
std::vector<std::string> AuditLayout(Engine::Node& root);
}
