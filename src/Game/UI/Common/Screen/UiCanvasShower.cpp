/*
 * Gathers the canvases, raycasters, scrolls and masks of a view once, then enables or disables
 * them together. Components under a nested view are filtered out, so this shower does not overrule
 * the one that switches them.
 */
#include "Game/UI/Common/Screen/UiCanvasShower.h"

#include "Game/UI/Common/Scroll/UiScrollView.h"
#include "engine/canvas/Canvas.h"
#include "engine/scene/Node.h"

#include <algorithm>

namespace Game::inline UI::inline Common::inline Screen
{
namespace
{
using Nodes = std::vector<const Engine::Node*>;

// Climbs the parents until it meets a root or runs out of nodes. A root counts as within itself,
// so components on the nested view's own node are left out too.
bool IsWithin(const Engine::Node* node, const Nodes& roots)
{
    return node && (std::ranges::count(roots, node) > 0 || IsWithin(node->Parent(), roots));
}

template <typename C>
std::vector<C*> FindOwn(const Engine::Node& view, const Nodes& nestedViews)
{
    std::vector<C*> found = view.FindAll<C>();
    std::erase_if(found, [&](const C* component) { return IsWithin(&component->GetNode(), nestedViews); });
    return found;
}

template <typename C>
void SetEnabled(const std::vector<C*>& components, bool isEnabled)
{
    for (C* component : components)
        component->SetEnabled(isEnabled);
}
}

UiCanvasShower::Refs UiCanvasShower::Collect(Engine::Node& view, const Nodes& nestedViews)
{
    // Both are added before the searches below, so that the lists can include them.
    if (!view.Find<Engine::Canvas>())
        view.Add<Engine::Canvas>();
    if (!view.Find<Engine::Raycaster>())
        view.Add<Engine::Raycaster>();

    return {.Canvases = FindOwn<Engine::Canvas>(view, nestedViews),
            .Raycasters = FindOwn<Engine::Raycaster>(view, nestedViews),
            .Scrolls = FindOwn<UiScrollView>(view, nestedViews),
            .Masks = FindOwn<Engine::RectMask>(view, nestedViews)};
}

void UiCanvasShower::SetShown(bool isOn)
{
    // An empty state equals neither true nor false, so the first call goes through whichever value
    // it brings.
    if (_isShown == isOn)
        return;

    _isShown = isOn;
    SetEnabled(_refs.Canvases, isOn);
    SetEnabled(_refs.Raycasters, isOn);
    SetEnabled(_refs.Masks, isOn);
    SetEnabled(_refs.Scrolls, isOn);
}
}
