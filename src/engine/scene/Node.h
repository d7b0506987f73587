#pragma once

#include "engine/core/Transform.h"
#include "engine/scene/Component.h"
#include "engine/scene/Placement.h"

#include <memory>
#include <string>
#include <vector>

namespace Engine
{
class Scene;

// An object of the scene: a rectangle that owns components and children. Later siblings are drawn on top.
class Node : public Placement
{
public:
    Node(Scene& scene, Node* parent, std::string name, const Placement& placement);
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;
    ~Node();

    std::string Name;

    // Both act about the pivot, on the node and everything below it. Rotation is in degrees, counter-clockwise.
    Vec2 Scale{1, 1};
    float Rotation = 0;

    Scene& GetScene() const { return _scene; }
    Node* Parent() const { return _parent; }
    const std::vector<std::unique_ptr<Node>>& Children() const { return _children; }

    Node& AddChild(std::string name, const Placement& placement = Fill());
    void SetAsLastSibling();

    // Deactivates the node for good; it is removed, with everything below it, at the end of the frame.
    void Destroy();

    // For those who hold on to a node that somebody else may destroy.
    std::weak_ptr<Node> Weak();

    bool IsActiveSelf() const { return _isActive; }
    bool IsActiveInHierarchy() const { return _isActive && (!_parent || _parent->IsActiveInHierarchy()); }
    void SetActive(bool isActive) { _isActive = isActive && !_isDoomed; }

    // Attaches a new C(node, args...).
    template <typename C, typename... Args>
    C& Add(Args&&... args)
    {
        C* component = new C(*this, std::forward<Args>(args)...);
        Adopt(component);
        return *component;
    }

    // The same, for a component whose references are given as `{.Name = value, ...}`.
    template <typename C>
    C& Add(typename C::Refs refs)
    {
        return Add<C, typename C::Refs>(std::move(refs));
    }

    // The first component of this node that is a C, or none.
    template <typename C>
    C* Find() const
    {
        for (const auto& component : _components)
            if (auto* found = dynamic_cast<C*>(component.get()))
                return found;
        return nullptr;
    }

    // Every C on this node and below it, active or not, in drawing order.
    template <typename C>
    std::vector<C*> FindAll() const
    {
        std::vector<C*> all;
        for (Component* component : AllComponents())
            if (auto* found = dynamic_cast<C*>(component))
                all.push_back(found);
        return all;
    }

    void Place(const Placement& placement) { static_cast<Placement&>(*this) = placement; }

    // The rectangle in the node's own space, whose origin is the pivot.
    Rect LocalRect() const { return RectIn(ParentRect()); }
    Vec2 Size() const { return LocalRect().Size; }

    // From the node's own space to world space: screen pixels below a canvas, world units below a camera.
    Transform WorldTransform() const;
    Vec2 WorldPosition() const { return WorldTransform().Origin; }
    void SetWorldPosition(Vec2 position);
    Rect WorldBounds() const { return WorldTransform().Bounds(LocalRect()); }

private:
    friend Scene;

    void Adopt(Component* component);
    std::vector<Component*> AllComponents() const;
    void CollectComponents(std::vector<Component*>& all) const;
    Rect ParentRect() const { return _parent ? _parent->LocalRect() : Rect{}; }

    Scene& _scene;
    Node* _parent;
    bool _isActive = true;
    bool _isDoomed = false;
    std::vector<std::unique_ptr<Node>> _children;
    std::vector<std::unique_ptr<Component>> _components;
    std::shared_ptr<Node> _self;
};
}
