/*
 * Collects the scene's screens and panels, indexes them by concrete type and hands them out on
 * request. Init registers both kinds before it initializes any view, so lookups already work while
 * the views start. Before Init a lookup finds nothing and throws.
 */
#include "Game/UI/UiCtx.h"

#include "Game/UI/Common/FlyIcons/UiFlyIconsAnimator.h"
#include "engine/scene/Scene.h"
#include "veskframework/Common/VeskTypeName.h"

#include <stdexcept>

namespace Game::inline UI
{
namespace
{
// Returns the views in the order of the scene.
template <typename View>
std::vector<View*> RegisterAll(const Engine::Scene& scene, std::map<std::type_index, View*>& byType)
{
    std::vector<View*> views = scene.Root().FindAll<View>();
    // typeid of the dereferenced view gives its dynamic type, so two views of the same class
    // clash, while different classes with a common base don't.
    for (View* view : views)
        if (!byType.emplace(typeid(*view), view).second)
            throw std::logic_error(Vesk::TypeName(typeid(*view)) + " duplicate");
    return views;
}

template <typename View>
View& Get(const std::map<std::type_index, View*>& byType, std::type_index type)
{
    const auto found = byType.find(type);
    if (found == byType.end())
        throw std::out_of_range(Vesk::TypeName(type) + " is not in the scene");
    return *found->second;
}
}

void UiCtx::Init(ICtxForUi& ctx)
{
    const auto screens = RegisterAll(GetNode().GetScene(), _screens);
    const auto panels = RegisterAll(GetNode().GetScene(), _panels);
    // Goes through the vector rather than the map, to follow the scene's order instead of that of
    // the type indexes.
    for (UiScreenBase* screen : screens)
        screen->Init(ctx);
    for (UiPanelBase* panel : panels)
        panel->Init(ctx);
    _refs.FlyIconsAnimator.Init(ctx);
}

UiScreenBase& UiCtx::GetScreen(std::type_index screenType) const
{
    return Get(_screens, screenType);
}

UiPanelBase& UiCtx::GetPanel(std::type_index panelType) const
{
    return Get(_panels, panelType);
}
}
