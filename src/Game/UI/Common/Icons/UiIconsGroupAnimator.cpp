/*
 * Keeps the shown icons in stacking order and gives each a new move tween whenever ShowIcon or
 * HideIcon changes the list. An icon leaves the list as soon as its hiding starts, so the others
 * close the gap while it is still shrinking.
 */
#include "Game/UI/Common/Icons/UiIconsGroupAnimator.h"

#include "Game/Helpers/MiscExtensions.h"
#include "Game/UI/Common/Icons/UiIcon.h"
#include "engine/scene/Scene.h"

namespace Game::inline UI::inline Common::inline Icons
{
void UiIconsGroupAnimator::ShowIcon(UiIcon& icon, bool isOnTop)
{
    if (icon.State() == EIconState::Showing)
        return;

    icon.Show();
    icon.MainRt().AnchoredPos = _refs.AppearPos;
    _shownIcons.insert(isOnTop ? _shownIcons.begin() : _shownIcons.end(), &icon);
    UpdatePlaces();
}

void UiIconsGroupAnimator::HideIcon(UiIcon& icon, bool isImmediately)
{
    // Read first, because the calls below change the state. An icon that is already shrinking can
    // still be hidden at once, but its place in the stack is gone by then.
    const bool wasShowing = icon.State() == EIconState::Showing;
    if (isImmediately)
        icon.HideImmediately();
    else if (wasShowing)
        icon.StartHiding();
    if (!wasShowing)
        return;

    std::erase(_shownIcons, &icon);
    UpdatePlaces();
}

bool UiIconsGroupAnimator::IsShown(const UiIcon& icon) const
{
    return MiscExtensions::Contains(_shownIcons, &icon);
}

void UiIconsGroupAnimator::Free()
{
    _iconsMoveTweens.clear();
    for (UiIcon* icon : _shownIcons)
        icon->HideImmediately();
    _shownIcons.clear();
}

void UiIconsGroupAnimator::UpdatePlaces()
{
    _iconsMoveTweens.clear();
    Engine::Vec2 place = _refs.StartPos;
    for (const UiIcon* icon : _shownIcons)
    {
        Engine::Node& rt = icon->MainRt();
        Engine::Tweener& tweener = rt.GetScene().GetFacilities().Tweener;
        _iconsMoveTweens.push_back(
            tweener.Play({Engine::Tweens::Move(rt, place, _refs.MoveDur, Engine::EEase::InOutQuad)}));
        // With Side -1, heights of 100 and a SpaceBetween of 10, the icons lie 0, 110 and 220
        // below StartPos.
        place.y += (rt.Size().y + _refs.SpaceBetween) * _refs.Side;
    }
}
}
