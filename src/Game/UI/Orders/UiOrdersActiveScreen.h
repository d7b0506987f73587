#pragma once

#include "Game/UI/Orders/UiOrdersScreenBase.h"
#include "Game/UI/Orders/UiOrdersVan.h"

namespace Game::inline UI::inline Orders
{
// The orders that were taken, with the free slots, the free staff and the van.
class UiOrdersActiveScreen : public UiOrdersScreenBase
{
public:
    struct Refs
    {
        UiOrdersScreenBase::Refs Base;
        Engine::Text& SlotsText;
        Engine::Text& StaffText;
        UiOrdersVan& Van;
    };

    UiOrdersActiveScreen(Engine::Node& node, Refs refs) : UiOrdersScreenBase(node, refs.Base), _refs(std::move(refs)) {}

    UiOrdersVan& Van() const { return _refs.Van; }

    // Both show how many are free.
    void SetActiveOrdersCount(int countCurr, int countMax) { ShowFree(_refs.SlotsText, countCurr, countMax); }
    void SetStaffCount(int countBusy, int countMax) { ShowFree(_refs.StaffText, countBusy, countMax); }

private:
    void InitScreen(ICtxForUi& ctx) override;
    static void ShowFree(Engine::Text& text, int countUsed, int countMax);

    Refs _refs;
};
}
