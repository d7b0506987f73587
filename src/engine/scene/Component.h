#pragma once

#include "engine/scene/Facilities.h"

#include <vector>

namespace Engine
{
class Node;
struct DrawCommand;
struct View;

// A piece of looks or logic, owned by the node that it is attached to. See Node::Add.
class Component
{
public:
    explicit Component(Node& node) : _node(node) {}
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;
    virtual ~Component() = default;

    Node& GetNode() const { return _node; }

    bool IsEnabled() const { return _isEnabled; }
    void SetEnabled(bool isEnabled) { _isEnabled = isEnabled; }

protected:
    const Facilities& GetFacilities() const;

    // Called before the node goes, while its parent and children are still whole.
    virtual void OnDestroy() {}

    // Changes how the node and everything below it is seen. Called also while disabled.
    virtual void Shape(View&) const {}

    virtual void Draw(const View&, std::vector<DrawCommand>&) const {}

    // Whether the pointer stops at the node's rectangle.
    virtual bool IsHitTarget() const { return false; }

private:
    friend class Scene;

    Node& _node;
    bool _isEnabled = true;
};

// A component that the frame loop calls.
class Behaviour : public Component
{
public:
    explicit Behaviour(Node& node);
    ~Behaviour() override;

protected:
    // These two are called only while the behaviour is enabled and its node is active.
    virtual void OnStart() {}
    virtual void OnFrame() {}

    // These reach a disabled behaviour too, as long as its node is active.
    virtual void OnBackground() {}
    virtual void OnReturn() {}
    virtual void OnQuit() {}

private:
    friend class Scene;

    bool _isStarted = false;
};
}
