/*
 * Builds the two splashes, one for loading and one that asks for consent to the documents. Each
 * builder adds its nodes to the given layer, puts the UI component on the root and returns it, so
 * the caller can drive the splash from there.
 */
#include "Game/Scene/Splashes.h"

#include "Game/Scene/Frames.h"
#include "Game/UI/Splashes/UiLoadingSplash.h"
#include "Game/UI/Splashes/UiPrivacyPolicySplash.h"

namespace Game::inline Scene
{
using namespace Theme;

// It starts out active: the first frames, before the start-up shows it, must not bare the unready scene.
UiLoadingSplash& BuildLoadingSplash(Node& layer)
{
    Node& splash = AddCover(layer, "LoadingSplash", NAVY);
    AddIcon(splash, Placement::Centered({380, 380}, {0, 220}), Art("app_icon"));
    AddLabel(splash, Placement::Centered({900, 130}, {0, -80}), {.Size = 92}, "splash.name");
    // The radius of 44 is half the height of 88, which makes the ends round.
    Node& pill = AddPlate(splash, Placement::Centered({240, 88}, {0, -240}), WELL, 44);
    return splash.Add<UiLoadingSplash>({.InfoText = AddLabel(pill, Placement::Fill(), {.Size = 44, .Color = AMBER})});
}

UiPrivacyPolicySplash& BuildPrivacySplash(Node& layer, const DocumentLinks& links)
{
    const Dialog dialog = AddDialog(layer, "PrivacySplash", {900, 1040}, EButtonColor::Teal);
    dialog.Title.SetLocalized({"splash.welcome"});
    AddIcon(dialog.Card, Placement::At(Anchor::TOP, {0, -110}, {220, 220}), Art("icons/shield"));
    AddLabel(dialog.Card, Placement::Top(200, {.Left = 70, .Top = 345, .Right = 70}),
             {.Size = 40, .Color = INK, .IsWrapping = true, .Weight = Engine::EFontWeight::Bold}, "splash.consent");

    // The offsets count upwards from the bottom of the card. Accept covers 60 to 200, Policy 240
    // to 344 and Terms 360 to 464, so a changed height means moving the buttons above it. The
    // lambda captures the dialog by reference and is used only within this function.
    const auto addButton = [&](const char* name, float y, float height, EButtonColor color) -> UiButton& {
        return AddButton(dialog.Card, name, Placement::At(Anchor::BOTTOM, {0, y}, {700, height}), color);
    };
    UiButton& terms = addButton("Terms", 360, 104, EButtonColor::Navy);
    UiButton& policy = addButton("Policy", 240, 104, EButtonColor::Navy);
    UiButton& confirm = addButton("Accept", 60, 140, EButtonColor::Green);
    AddCaption(terms, "splash.terms");
    AddCaption(policy, "splash.policy");
    AddCaption(confirm, "splash.accept", WHITE, 48);

    return dialog.Root.Add<UiPrivacyPolicySplash>({.TermsButton = terms,
                                                   .PolicyButton = policy,
                                                   .ConfirmButton = confirm,
                                                   .UrlTerms = links.Terms,
                                                   .UrlPolicy = links.Policy});
}
}
