/*
 * Declares the link between the van's state and its block on the orders screen; the overrides do
 * the drawing, and the base class supplies the rest.
 */
#pragma once

#include "Game/Features/Van/Systems/UiVanSystemBase.h"
#include "Game/UI/Orders/UiOrdersVan.h"

namespace Game::inline Features::inline Orders::inline Systems
{
// Drives the van block above the active orders.
class UiOrdersVanSystem final : public UiVanSystemBase
{
public:
    void Init(Vesk::IVeskSystemsInitData& initData) override;

private:
    void UpdateState(const VanService& van) override;
    void UpdateTrip(const VanService& van) override;

    UiOrdersVan* _van = nullptr;
};
}
