/*
 * Adds a state line to the shared van block: the cargo count while idle, the time left while
 * going. Each of the two setters also switches the buttons, so no separate call is needed.
 */
#pragma once

#include "Game/UI/Common/ShownSecs.h"
#include "Game/UI/Orders/UiVanBase.h"

namespace Game::inline UI::inline Orders
{
// The van block above the active orders.
class UiOrdersVan : public UiVanBase
{
public:
    struct Refs
    {
        UiVanBase::Refs Base;
        Engine::LocalizedString StateIdleLocStr;
        Engine::LocalizedString StateGoingLocStr;
        Engine::Text& StateText;
    };

    UiOrdersVan(Engine::Node& node, Refs refs) : UiVanBase(node, refs.Base), _refs(std::move(refs)) {}

    void SetIdle(int cargoCountCurr, int cargoCountMax);
    void SetGoing(float secsLeft);

private:
    Refs _refs;
    // The time last shown while going, forgotten once the idle text replaces it.
    ShownSecs _secsLeft;
};
}
