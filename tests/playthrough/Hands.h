#pragma once

#include "support/GameHarness.h"

namespace Testing
{
// The only way in which the scripted player touches the game: one finger, no faster than a person's.
class Hands
{
public:
    static constexpr float SECS_PER_TAP = 0.4f;

    // To take in a screen that has just appeared.
    static constexpr float REACTION_SECS = 0.6f;

    explicit Hands(GameHarness& game) : _game(game) {}

    // Scrolls to the button if need be. False if it is null, or is covered, disabled or gone by then.
    bool Tap(Engine::Node* button);
    bool Tap(const Engine::Component& widget, std::string_view name) { return Tap(TryFind(widget.GetNode(), name)); }

    // The same, for a button that changes what is on the screen.
    bool TapAndLook(Engine::Node* button);

    // Each first closes whatever is in the way, and throws if it does not get there.
    template <typename T>
    T& Open(std::string_view buttonName)
    {
        T& screen = _game.Screen<T>();
        Open(screen, buttonName);
        return screen;
    }
    void GoToStreet();

    void ScrubCar();

    // The first of the names that is seen, or null.
    Engine::Node* FindAny(std::initializer_list<std::string_view> names) const;
    Engine::Node* FindOfferIcon(const std::string& offerId) const;

private:
    void Open(const Game::UiScreenBase& screen, std::string_view buttonName);
    Engine::Node* FindWayOut() const;

    GameHarness& _game;
};
}
