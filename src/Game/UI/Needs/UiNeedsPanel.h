/*
 * Passes a need's value on to that need's gauge. The panel stores no values, and the gauges are
 * references that have to outlive it.
 */
#pragma once

#include "Game/UI/Common/Screen/UiPanelBase.h"
#include "Game/UI/Needs/UiNeedItem.h"

namespace Game::inline UI::inline Needs
{
// The gauges of the three needs, always in sight.
class UiNeedsPanel : public UiPanelBase
{
public:
    struct Refs
    {
        UiPanelBase::Refs Base;
        UiNeedItem& HealthItem;
        UiNeedItem& MentalItem;
        UiNeedItem& FoodItem;
    };

    UiNeedsPanel(Engine::Node& node, Refs refs) : UiPanelBase(node, refs.Base), _refs(std::move(refs)) {}

    // Updates one gauge and leaves the others as they are.
    void Set(ENeed need, float value, bool isAnyOptions) { GetItem(need).Set(value, isAnyOptions); }

private:
    void InitPanel(ICtxForUi& ctx) override;
    void OnPreShow() override {}
    void OnPreHide() override {}

    UiNeedItem& GetItem(ENeed need) const;

    Refs _refs;
};
}
