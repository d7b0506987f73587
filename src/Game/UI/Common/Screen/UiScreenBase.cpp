/*
 * Runs a screen's hook, switches its canvases without animation, then records whether it is shown.
 */
#include "Game/UI/Common/Screen/UiScreenBase.h"

#include "engine/scene/Node.h"

namespace Game::inline UI::inline Common::inline Screen
{
bool UiScreenBase::CanBeParentOf(std::type_index childScreenType) const
{
    const auto* children = ChildScreens();
    // An empty set allows no child, and that is what a screen has unless it overrides
    // ChildScreens.
    return !children || children->contains(childScreenType);
}

void UiScreenBase::Init(ICtxForUi& ctx)
{
    _isShown = false;
    _shower.SetShown(false);
    GetNode().SetActive(true);
    InitScreen(ctx);
}

void UiScreenBase::Show()
{
    OnPreShow();
    _shower.SetShown(true);
    _isShown = true;
}

void UiScreenBase::Hide()
{
    OnPreHide();
    _shower.SetShown(false);
    _isShown = false;
}
}
