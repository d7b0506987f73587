#pragma once

#include "Game/UI/Orders/UiOrdersScreenBase.h"

namespace Game::inline UI::inline Orders
{
// The orders that wait to be taken, with the number of slots free for them.
class UiOrdersPendedScreen : public UiOrdersScreenBase
{
public:
    struct Refs
    {
        UiOrdersScreenBase::Refs Base;
        Engine::LocalizedString SlotsLocStr;
        UiTextSizer& SlotsText;
        UiHorizontalAligner& SlotsAligner;
    };

    UiOrdersPendedScreen(Engine::Node& node, Refs refs) : UiOrdersScreenBase(node, refs.Base), _refs(std::move(refs)) {}

    void SetActiveOrdersCount(int countCurr, int countMax);

private:
    Refs _refs;
};
}
