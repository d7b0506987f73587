/*
 * Declares the builders of both splashes, with forward declarations so that a caller can pass the
 * references on without including the UI headers.
 */
#pragma once

#include <string>

namespace Engine
{
class Node;
}

namespace Game::inline UI::inline Splashes
{
class UiLoadingSplash;
class UiPrivacyPolicySplash;
}

namespace Game::inline Scene
{
// What the privacy splash's two buttons open.
struct DocumentLinks
{
    std::string Terms;
    std::string Policy;
};

UiLoadingSplash& BuildLoadingSplash(Engine::Node& layer);
UiPrivacyPolicySplash& BuildPrivacySplash(Engine::Node& layer, const DocumentLinks& links);
}
