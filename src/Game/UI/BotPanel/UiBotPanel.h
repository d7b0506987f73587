/*
 * Declares a panel that holds references to its toggles and passes its own life cycle on to them.
 * Outside code reaches a single toggle through the accessors, which are const but return it
 * mutable, while the private hooks go through Toggles.
 */
#pragma once

#include "Game/UI/BotPanel/UiBotPanelToggle.h"
#include "Game/UI/Common/Screen/UiPanelBase.h"

#include <array>

namespace Game::inline UI::inline BotPanel
{
// The row of toggles for the main screens.
class UiBotPanel : public UiPanelBase
{
public:
    struct Refs
    {
        UiPanelBase::Refs Base;
        UiBotPanelToggle& ActiveOrdersToggle;
        UiBotPanelToggle& PendedOrdersToggle;
        UiBotPanelToggle& StorageToggle;
        UiBotPanelToggle& ShopToggle;
        UiBotPanelToggle& MergeToggle;
    };

    UiBotPanel(Engine::Node& node, Refs refs) : UiPanelBase(node, refs.Base), _refs(std::move(refs)) {}

    UiBotPanelToggle& ActiveOrders() const { return _refs.ActiveOrdersToggle; }
    UiBotPanelToggle& PendedOrders() const { return _refs.PendedOrdersToggle; }
    UiBotPanelToggle& Storage() const { return _refs.StorageToggle; }
    UiBotPanelToggle& Shop() const { return _refs.ShopToggle; }
    UiBotPanelToggle& Merge() const { return _refs.MergeToggle; }

private:
    void InitPanel(ICtxForUi& ctx) override;
    void OnPreShow() override;
    void OnPreHide() override;

    // The count is part of the type, so a new toggle changes it here and in the source file.
    std::array<UiBotPanelToggle*, 5> Toggles() const;

    Refs _refs;
};
}
