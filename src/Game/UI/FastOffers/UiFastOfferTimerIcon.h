#pragma once

#include "Game/UI/Common/Icons/UiIcon.h"
#include "Game/UI/Common/ShownSecs.h"
#include "engine/canvas/Text.h"

namespace Game::inline UI::inline FastOffers
{
// The side icon of a boost, which counts down while the boost runs.
class UiFastOfferTimerIcon final : public UiIcon
{
public:
    struct Refs
    {
        UiIcon::Refs Base;
        Engine::Node& TimerGO;
        Engine::Text& TimerText;
    };

    UiFastOfferTimerIcon(Engine::Node& node, Refs refs) : UiIcon(node, refs.Base), _refs(refs) {}

    void Show() override;
    void SetTimerVisible();
    void SetTimer(float secs);

private:
    Refs _refs;
    ShownSecs _shownSecs;
};
}
