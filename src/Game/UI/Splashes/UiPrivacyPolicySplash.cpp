/*
 * Asks for consent in a coroutine: Show ends at once if the stored flag is 1, otherwise it opens
 * the splash and waits frame by frame until the confirm button's handler sets _isConfirmed. The
 * flag is stored after that, so quitting earlier means being asked again.
 */
#include "Game/UI/Splashes/UiPrivacyPolicySplash.h"

#include "engine/platform/IDevice.h"
#include "engine/scene/Node.h"
#include "engine/storage/Preferences.h"
#include "engine/tasks/Scheduler.h"

namespace Game::inline UI::inline Splashes
{
UiPrivacyPolicySplash::UiPrivacyPolicySplash(Engine::Node& node, Refs refs) : Component(node), _refs(std::move(refs))
{
    node.SetActive(false);
}

Engine::Task<> UiPrivacyPolicySplash::Show()
{
    if (GetFacilities().Preferences.GetInt(PP_KEY) == 1)
        co_return;

    BindButtons();
    // Cleared so that an earlier confirmation can't end the wait.
    _isConfirmed = false;
    GetNode().SetActive(true);
    while (!_isConfirmed)
        co_await GetFacilities().Scheduler.NextFrame();

    GetNode().SetActive(false);
    GetFacilities().Preferences.SetInt(PP_KEY, 1);
}

void UiPrivacyPolicySplash::BindButtons()
{
    _refs.TermsButton.UpdateOnClick([this] { GetFacilities().Device.OpenLink(_refs.UrlTerms); });
    _refs.PolicyButton.UpdateOnClick([this] { GetFacilities().Device.OpenLink(_refs.UrlPolicy); });
    _refs.ConfirmButton.UpdateOnClick([this] { _isConfirmed = true; });
}
}
