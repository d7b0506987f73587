/*
 * Turns what the player wants into taps, and lets game time pass for each, so that acting has a
 * price. TapAndLook adds the time to take in a new screen to Tap; GoToStreet and Open build on it
 * and throw if the screen they wanted is not reached. FindAny and FindOfferIcon take no time, and
 * may return null, which Tap accepts.
 */
#include "playthrough/Hands.h"

#include "Game/Features/Screens/ScreensService.h"
#include "Game/UI/Icons/UiIconsRightPanel.h"

namespace Testing
{
using Engine::Node;

bool Hands::Tap(Node* button)
{
    // Taken before the scrolling, during which the button may be destroyed. A null button gives an
    // expired pointer, so one check below covers both cases.
    const std::weak_ptr<Node> alive = button ? button->Weak() : std::weak_ptr<Node>();
    if (button && !_game.CanReach(*button))
        _game.ScrollTo(*button);

    const bool canTap = !alive.expired() && IsEnabledButton(*button) && _game.CanReach(*button);
    if (canTap)
        _game.TapAt(button->WorldBounds().Center());
    // One frame less than a full tap: 0.3 s with frames of 0.1 s. It is waited even if nothing
    // could be tapped, so a failed try costs time too.
    _game.Wait(SECS_PER_TAP - _game.Delta);
    return canTap;
}

bool Hands::TapAndLook(Node* button)
{
    const bool isTapped = Tap(button);
    _game.Wait(REACTION_SECS);
    return isTapped;
}

void Hands::GoToStreet()
{
    const auto& screens = _game.Service<Game::ScreensService>();
    if (!screens.IsAnyScreenShown())
        return;

    // One tap has to be enough, as a screen that is still shown afterwards counts as a failure.
    TapAndLook(FindWayOut());
    if (screens.IsAnyScreenShown())
        throw std::runtime_error("the player cannot get back to the street");
}

void Hands::ScrubCar()
{
    constexpr Engine::Vec2 CAR_PLACE{0.5f, 0.28f};
    _game.TapAt(_game.Display.Pixels * CAR_PLACE);
    _game.Wait(SECS_PER_TAP - _game.Delta);
}

Node* Hands::FindAny(std::initializer_list<std::string_view> names) const
{
    for (const std::string_view name : names)
        if (Node* node = TryFind(_game.Root(), name))
            return node;
    return nullptr;
}

Node* Hands::FindOfferIcon(const std::string& offerId) const
{
    const auto* icon = _game.Panel<Game::UiIconsRightPanel>().TryGetShown<Game::UiIcon>(offerId);
    return icon ? &icon->GetNode().FindAll<Game::UiButton>().at(0)->GetNode() : nullptr;
}

void Hands::Open(const Game::UiScreenBase& screen, std::string_view buttonName)
{
    if (screen.IsShown())
        return;

    Node& button = Find(_game.Root(), buttonName);
    // A button that can be reached from the current screen is tapped without a detour.
    if (!_game.CanReach(button))
        GoToStreet();
    TapAndLook(&button);
    if (!screen.IsShown())
        throw std::runtime_error("a tap on " + PathOf(button) + " has not opened its screen");
}

// A screen without a cross of its own is closed by its toggle, which shows one.
Node* Hands::FindWayOut() const
{
    if (Node* cross = TryFind(_game.Root(), "Close"))
        return cross;
    return Find(_game.Root(), "Opened").Parent();
}
}
