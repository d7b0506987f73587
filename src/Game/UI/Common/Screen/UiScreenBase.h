#pragma once

#include "Game/Contexts/ICtxForUi.h"
#include "Game/UI/Common/Screen/UiCanvasShower.h"
#include "engine/scene/Component.h"

#include <set>
#include <typeindex>

namespace Game::inline UI::inline Common::inline Screen
{
enum class EScreenMode
{
    Simple,
    WithTopAndBotPanels,
    Fullscreen,
};

// A full view. Only the navigation shows and hides it; everybody else writes a ScreenShowCmd or a ScreenHideCmd.
class UiScreenBase : public Engine::Component
{
public:
    struct Refs
    {
        UiCanvasShower::Refs Shower;
    };

    UiScreenBase(Engine::Node& node, Refs refs) : Component(node), _shower(std::move(refs.Shower)) {}

    bool IsShown() const { return _isShown; }
    EScreenMode Mode() const { return EScreenMode::Simple; }

    // The screens that may lie on top of this one without hiding it. Null allows any.
    virtual const std::set<std::type_index>* ChildScreens() const { return &_childScreens; }

    // Whether it refuses to make room for another screen.
    virtual bool IsOnlyDirectHideAllowed() const { return false; }

    bool CanBeParentOf(std::type_index childScreenType) const;

    void Init(ICtxForUi& ctx);
    void Free() { FreeScreen(); }
    void Show();
    void Hide();

protected:
    virtual void InitScreen(ICtxForUi& ctx) = 0;
    virtual void FreeScreen() = 0;

    // Each runs before the canvases are switched.
    virtual void OnPreShow() = 0;
    virtual void OnPreHide() = 0;

private:
    UiCanvasShower _shower;
    bool _isShown = false;
    std::set<std::type_index> _childScreens;
};
}
