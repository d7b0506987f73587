/*
 * Holds the list of shown screen types and an optional allow-list. ScreensSystem appends a type
 * when it shows a screen and erases it when it hides one, so the order here follows its own stack.
 * It reads the allow-list before it opens a screen.
 */
#pragma once

#include "veskframework/Services/VeskServiceBase.h"

#include <optional>
#include <set>
#include <typeindex>
#include <vector>

namespace Game::inline Features::inline Screens
{
// Knows which screens are shown, and which may be.
class ScreensService : public Vesk::VeskServiceBase
{
public:
    bool IsScreenShown(std::type_index type) const;

    template <typename T>
    bool IsScreenShown() const
    {
        return IsScreenShown(typeid(T));
    }

    bool IsAnyScreenShown() const { return !_shownScreensStack.empty(); }
    std::optional<std::type_index> TopShownScreen() const;

    void AddShownScreen(std::type_index screenType) { _shownScreensStack.push_back(screenType); }
    // Erases the type wherever it stands, since a screen below the top can be hidden too. An
    // absent type changes nothing.
    void RemoveShownScreen(std::type_index screenType) { std::erase(_shownScreensStack, screenType); }

    bool IsScreenAllowed(std::type_index screenType) const;
    // Replaces an earlier set instead of adding to it, and leaves screens that are already shown
    // alone.
    void SetTemporallyAllowedScreens(std::set<std::type_index> screens) { _allowedScreens = std::move(screens); }
    void ResetTemporallyAllowedScreens() { _allowedScreens.reset(); }

private:
    void InitImpl(Vesk::IVeskServicesInitData&, Vesk::IVeskServicesContext&) override {}

    std::vector<std::type_index> _shownScreensStack;
    std::optional<std::set<std::type_index>> _allowedScreens;
};
}
