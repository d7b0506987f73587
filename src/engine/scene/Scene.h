#pragma once

#include "engine/scene/Node.h"

namespace Engine
{
// The tree of nodes. An exception from a component's callback goes to the log and stops nothing else.
class Scene
{
public:
    explicit Scene(const Facilities& facilities);
    ~Scene();

    Node& Root() { return _root; }
    const Node& Root() const { return _root; }
    const Facilities& GetFacilities() const { return _facilities; }

    // Starts the behaviours that are new, then gives each its frame, in the order of their creation.
    void RunFrame();
    void RemoveDestroyed();

    void NotifyBackground() { Notify(&Behaviour::OnBackground); }
    void NotifyReturn() { Notify(&Behaviour::OnReturn); }
    void NotifyQuit() { Notify(&Behaviour::OnQuit); }

    // Replaces the list's content with what the screen shows, back to front.
    void Draw(std::vector<DrawCommand>& commands) const;

    // The topmost node that takes the pointer at a point of the screen, or none.
    Node* HitTest(Vec2 point) const;

private:
    friend Behaviour;
    friend Node;

    template <typename Action>
    void ForEachActiveBehaviour(const Action& action);
    void Notify(void (Behaviour::*callback)());
    void NotifyDestroy(const Node& node);

    template <typename Visitor>
    void VisitSeen(const Node& node, View view, const Visitor& visit) const;
    View ScreenView() const;

    Facilities _facilities;
    std::vector<Behaviour*> _behaviours;
    std::vector<std::weak_ptr<Node>> _doomed;
    Node _root;
};
}
