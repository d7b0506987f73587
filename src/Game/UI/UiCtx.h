#pragma once

#include "Game/UI/Common/Screen/UiPanelBase.h"
#include "Game/UI/Common/Screen/UiScreenBase.h"

#include <map>
#include <typeindex>

namespace Game::inline UI::inline Common
{
inline namespace FlyIcons
{
class UiFlyIconsAnimator;
}
inline namespace Screen
{
class UiScreenLocker;
}
}

namespace Game::inline UI
{
// The root of the UI: it initialises every screen and panel of the scene, and finds them by their exact class.
class UiCtx : public Engine::Component
{
public:
    struct Refs
    {
        Engine::Canvas& Canvas;
        UiScreenLocker& ScreenLocker;
        UiFlyIconsAnimator& FlyIconsAnimator;
    };

    UiCtx(Engine::Node& node, Refs refs) : Component(node), _refs(refs) {}

    Engine::Canvas& Canvas() const { return _refs.Canvas; }
    UiScreenLocker& ScreenLocker() const { return _refs.ScreenLocker; }
    UiFlyIconsAnimator& FlyIconsAnimator() const { return _refs.FlyIconsAnimator; }

    // Throws when two views are of one class.
    void Init(ICtxForUi& ctx);

    // The getters throw std::out_of_range for a class that the scene does not have.
    UiScreenBase& GetScreen(std::type_index screenType) const;

    template <typename T>
    T& GetScreen() const
    {
        return static_cast<T&>(GetScreen(typeid(T)));
    }

    template <typename T>
    T& GetPanel() const
    {
        return static_cast<T&>(GetPanel(typeid(T)));
    }

private:
    UiPanelBase& GetPanel(std::type_index panelType) const;

    Refs _refs;
    std::map<std::type_index, UiScreenBase*> _screens;
    std::map<std::type_index, UiPanelBase*> _panels;
};
}
