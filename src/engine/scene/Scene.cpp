/*
 * Runs the node tree through a frame: starts and updates behaviours, removes destroyed nodes, and
 * walks the tree for drawing and hit tests. Behaviours are called from a flat list that they join
 * and leave by themselves, while drawing and hit tests share one recursive walk, so both see the
 * same rectangles and order. Removal is a separate call, which must come outside a pass over the
 * behaviours because it closes gaps in their list.
 */
#include "engine/scene/Scene.h"

#include "engine/core/Log.h"
#include "engine/platform/IDisplay.h"
#include "engine/scene/DrawCommand.h"
#include "engine/scene/View.h"

#include <utility>

namespace Engine
{
Scene::Scene(const Facilities& facilities) : _facilities(facilities), _root(*this, nullptr, "Root", {}) {}

Scene::~Scene()
{
    // The callbacks need the whole tree, so they run before any member goes. The root is declared
    // last and so dies first, while the list that its behaviours write to still exists.
    NotifyDestroy(_root);
}

// By index, because a callback may add behaviours; those wait for the next pass.
template <typename Action>
void Scene::ForEachActiveBehaviour(const Action& action)
{
    for (std::size_t i = 0, count = _behaviours.size(); i < count; ++i)
        if (_behaviours[i] && _behaviours[i]->GetNode().IsActiveInHierarchy())
            _facilities.Log.Guard([&] { action(*_behaviours[i]); });
}

void Scene::RunFrame()
{
    // A pass of its own, so that each start in it comes before the first frame call. The flag is
    // set before OnStart, so a start that throws is not tried again.
    ForEachActiveBehaviour([](Behaviour& behaviour) {
        if (behaviour.IsEnabled() && !std::exchange(behaviour._isStarted, true))
            behaviour.OnStart();
    });
    ForEachActiveBehaviour([](Behaviour& behaviour) {
        if (behaviour.IsEnabled() && behaviour._isStarted)
            behaviour.OnFrame();
    });
}

void Scene::Notify(void (Behaviour::*callback)())
{
    ForEachActiveBehaviour([callback](Behaviour& behaviour) { (behaviour.*callback)(); });
}

void Scene::RemoveDestroyed()
{
    // The list is emptied first, so nodes destroyed by an OnDestroy callback wait for the next
    // call.
    for (const std::weak_ptr<Node>& weak : std::exchange(_doomed, {}))
    {
        // Gone already if it was destroyed twice, or after one of its ancestors.
        const Node* node = weak.lock().get();
        if (!node)
            continue;

        NotifyDestroy(*node);
        std::erase_if(node->_parent->_children, [node](const auto& child) { return child.get() == node; });
    }
    std::erase(_behaviours, nullptr);
}

void Scene::NotifyDestroy(const Node& node)
{
    for (Component* component : node.AllComponents())
        _facilities.Log.Guard([component] { component->OnDestroy(); });
}

// Visits the enabled components that can be seen, in drawing order. The view comes in as the parent's.
template <typename Visitor>
void Scene::VisitSeen(const Node& node, View view, const Visitor& visit) const
{
    // Must come before the next line, as Area is still the parent's here.
    view.ToScreen = view.ToScreen * Transform::From(node.PositionIn(view.Area), node.Rotation, node.Scale);
    view.Area = node.RectIn(view.Area);
    for (const auto& component : node._components)
        component->Shape(view);
    if (!view.IsVisible || node.Scale.x == 0 || node.Scale.y == 0)
        return;

    for (const auto& component : node._components)
        if (component->IsEnabled())
            visit(*component, view);
    for (const auto& child : node._children)
        if (child->_isActive)
            VisitSeen(*child, view, visit);
}

View Scene::ScreenView() const
{
    return {.Clip = {{}, _facilities.Display.Size()}};
}

void Scene::Draw(std::vector<DrawCommand>& commands) const
{
    commands.clear();
    VisitSeen(_root, ScreenView(),
              [&](const Component& component, const View& view) { component.Draw(view, commands); });
}

Node* Scene::HitTest(Vec2 point) const
{
    Node* topmost = nullptr;
    VisitSeen(_root, ScreenView(), [&](const Component& component, const View& view) {
        if (!view.TakesPointer || !component.IsHitTarget() || !view.Clip.Contains(point))
            return;

        const auto local = view.ToScreen.Unapply(point);
        // Later visits are drawn on top, so the last match wins.
        if (local && view.Area.Contains(*local))
            topmost = &component.GetNode();
    });
    return topmost;
}
}
