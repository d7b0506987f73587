#pragma once

#include "Game/UI/Common/Buttons/UiButton.h"
#include "engine/tasks/Task.h"

#include <string>

namespace Game::inline UI::inline Splashes
{
// Asks the player, once per installation, to accept the terms of use and the privacy policy.
class UiPrivacyPolicySplash : public Engine::Component
{
public:
    static constexpr const char* PP_KEY = "is_privacy_accepted";

    struct Refs
    {
        UiButton& TermsButton;
        UiButton& PolicyButton;
        UiButton& ConfirmButton;
        std::string UrlTerms;
        std::string UrlPolicy;
    };

    // The node is inactive until the question has to be asked.
    UiPrivacyPolicySplash(Engine::Node& node, Refs refs);

    // Completes when the player has accepted; at once if they did before.
    Engine::Task<> Show();

private:
    void BindButtons();

    Refs _refs;
    bool _isConfirmed = false;
};
}
