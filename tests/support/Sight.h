#pragma once

#include "engine/scene/Node.h"

#include <string>
#include <string_view>
#include <vector>

// Reads a scene as a player sees it: only what is active, on an enabled canvas and not scaled away.
// What is merely covered or scrolled out of view counts as seen.
namespace Testing
{
bool IsSeen(const Engine::Node& node);

// The seen nodes on and below a node, in drawing order; all of them, or those with a name.
std::vector<Engine::Node*> SeenNodes(Engine::Node& scope);
std::vector<Engine::Node*> FindAll(Engine::Node& scope, std::string_view name);

// The first of them. Find throws when there is none.
Engine::Node* TryFind(Engine::Node& scope, std::string_view name);
Engine::Node& Find(Engine::Node& scope, std::string_view name);

// What the labels on and below a node read, without their markup. Empty ones are left out.
std::vector<std::string> TextsOf(Engine::Node& scope);

// Whether the node is a button that would answer a tap.
bool IsEnabledButton(const Engine::Node& node);

// For messages: "Canvas/SafeArea/Shop".
std::string PathOf(const Engine::Node& node);
}
