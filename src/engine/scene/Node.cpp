/*
 * Keeps the tree of nodes: who owns whom, where each sits and when it goes. Destroy only switches
 * a node off and queues it with the scene, so code still running on that node does not lose it
 * midway. World positions are worked out afresh on each call by climbing to the root.
 */
#include "engine/scene/Node.h"

#include "engine/scene/Scene.h"

#include <algorithm>

namespace Engine
{
Node::Node(Scene& scene, Node* parent, std::string name, const Placement& placement)
    : Placement(placement), Name(std::move(name)), _scene(scene), _parent(parent)
{
}

// Newest first, and components before children: whatever refers to something goes before it.
Node::~Node()
{
    while (!_components.empty())
        _components.pop_back();
    while (!_children.empty())
        _children.pop_back();
}

Node& Node::AddChild(std::string name, const Placement& placement)
{
    return *_children.emplace_back(std::make_unique<Node>(_scene, this, std::move(name), placement));
}

void Node::SetAsLastSibling()
{
    auto& siblings = _parent->_children;
    const auto self = std::ranges::find(siblings, this, &std::unique_ptr<Node>::get);
    // Moves this node to the end and shifts the later ones down: A B C D becomes A C D B for B.
    std::rotate(self, self + 1, siblings.end());
}

void Node::Destroy()
{
    _isActive = false;
    _isDoomed = true;
    _scene._doomed.push_back(Weak());
}

std::weak_ptr<Node> Node::Weak()
{
    // The pointer's deleter does nothing, since the parent or the scene owns the node. It is there
    // so that weak pointers expire when the node dies.
    if (!_self)
        _self = std::shared_ptr<Node>(this, [](Node*) {});
    return _self;
}

Transform Node::WorldTransform() const
{
    const Transform local = Transform::From(PositionIn(ParentRect()), Rotation, Scale);
    return _parent ? _parent->WorldTransform() * local : local;
}

void Node::SetWorldPosition(Vec2 position)
{
    // The move is measured in the parent's space, so the anchors stay as they are. If the parent's
    // transform cannot be undone, the node stays put.
    if (const auto inParent = _parent->WorldTransform().Unapply(position))
        AnchoredPos += *inParent - PositionIn(ParentRect());
}

void Node::Adopt(Component* component)
{
    _components.push_back(std::unique_ptr<Component>(component));
}

std::vector<Component*> Node::AllComponents() const
{
    std::vector<Component*> all;
    CollectComponents(all);
    return all;
}

void Node::CollectComponents(std::vector<Component*>& all) const
{
    for (const auto& component : _components)
        all.push_back(component.get());
    for (const auto& child : _children)
        child->CollectComponents(all);
}
}
