/*
 * Plugs the storage screen's van block into the shared van system base by overriding its state and
 * trip hooks.
 */
#pragma once

#include "Game/Features/Van/Systems/UiVanSystemBase.h"
#include "Game/UI/Storage/UiStorageVan.h"

namespace Game::inline Features::inline Storage::inline Systems
{
// Drives the van block of the storage screen.
class UiStorageVanSystem final : public UiVanSystemBase
{
public:
    void Init(Vesk::IVeskSystemsInitData& initData) override;

private:
    void UpdateState(const VanService& van) override;
    void UpdateTrip(const VanService& van) override;

    // Null until Init; not owned.
    UiStorageVan* _van = nullptr;
};
}
