/*
 * Walks the scene tree to tell which nodes are seen. One test looks at a node alone; IsSeen
 * repeats it up to the root, and SeenNodes repeats it downwards once the scope itself has passed.
 * The searches by name and the reading of labels filter that list, so hidden nodes never turn up
 * in them.
 */
#include "support/Sight.h"

#include "engine/canvas/Button.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/Text.h"
#include "engine/text/Markup.h"

#include <stdexcept>

namespace Testing
{
using Engine::Node;

namespace
{
bool IsSeenIfItsParentIs(const Node& node)
{
    if (!node.IsActiveSelf() || node.Scale.x == 0)
        return false;

    const auto* canvas = node.Find<Engine::Canvas>();
    return !canvas || canvas->IsEnabled();
}

void CollectSeen(Node& node, std::vector<Node*>& seen)
{
    // Takes for granted that the node is seen. A hidden child is skipped with all below it, and a
    // parent comes before its children.
    seen.push_back(&node);
    for (const auto& child : node.Children())
        if (IsSeenIfItsParentIs(*child))
            CollectSeen(*child, seen);
}
}

bool IsSeen(const Node& node)
{
    return IsSeenIfItsParentIs(node) && (!node.Parent() || IsSeen(*node.Parent()));
}

std::vector<Node*> SeenNodes(Node& scope)
{
    std::vector<Node*> seen;
    // The nodes above the scope are checked here once; a hidden scope gives an empty list.
    if (IsSeen(scope))
        CollectSeen(scope, seen);
    return seen;
}

std::vector<Node*> FindAll(Node& scope, std::string_view name)
{
    std::vector<Node*> found = SeenNodes(scope);
    std::erase_if(found, [name](const Node* node) { return node->Name != name; });
    return found;
}

Node* TryFind(Node& scope, std::string_view name)
{
    const std::vector<Node*> found = FindAll(scope, name);
    return found.empty() ? nullptr : found.front();
}

Node& Find(Node& scope, std::string_view name)
{
    Node* found = TryFind(scope, name);
    if (!found)
        throw std::runtime_error("no " + std::string(name) + " is seen in " + PathOf(scope));
    return *found;
}

std::vector<std::string> TextsOf(Node& scope)
{
    std::vector<std::string> texts;
    for (const Node* node : SeenNodes(scope))
        if (const auto* text = node->Find<Engine::Text>(); text && !text->GetText().empty())
            texts.push_back(Engine::StripMarkup(text->GetText()));
    return texts;
}

bool IsEnabledButton(const Node& node)
{
    const auto* button = node.Find<Engine::Button>();
    return button && button->IsInteractable();
}

std::string PathOf(const Node& node)
{
    // The root's own name is left out: Shop under Canvas under the root gives Canvas/Shop.
    const bool isTop = !node.Parent() || !node.Parent()->Parent();
    return isTop ? node.Name : PathOf(*node.Parent()) + '/' + node.Name;
}
}
