/*
 * Takes the state from the service and the moments to act from four signals: an area change clears
 * the panel, creation and removal refresh one icon, and activation makes its timer visible. Init
 * must run first, because it finds the panel.
 */
#pragma once

#include "Game/Features/Area/AreaEvents.h"
#include "Game/Features/FastOffers/FastOffersEvents.h"
#include "Game/Features/FastOffers/FastOffersService.h"
#include "Game/UI/Icons/UiIconsRightPanel.h"
#include "veskframework/Systems/VeskSystem.h"

namespace Game::inline Features::inline FastOffers::inline Systems
{
// Shows a side icon for each offer that is not idle, with a countdown on a running boost.
class UiFastOfferIconSystem final : public Vesk::IVeskInitSystem, public Vesk::IVeskRunSystem
{
public:
    void Init(Vesk::IVeskSystemsInitData& initData) override;
    void Run() override;

private:
    // Depends only on the offer's present state, so the order of the created and removed events
    // does not matter.
    void UpdateIcon(const ConfigFastOffer& config);
    void UpdateTimers();

    Vesk::IVeskSignalRead<FastOfferCreatedEv>* _createdEv = nullptr;
    Vesk::IVeskSignalRead<FastOfferRemovedEv>* _removedEv = nullptr;
    Vesk::IVeskSignalRead<FastOfferActivatedEv>* _activatedEv = nullptr;
    Vesk::IVeskSignalRead<AreaChangedEv>* _areaChangedEv = nullptr;
    FastOffersService* _fastOffersService = nullptr;
    VESK_INJECT(UiFastOfferIconSystem, _createdEv, _removedEv, _activatedEv, _areaChangedEv, _fastOffersService);

    UiIconsRightPanel* _panel = nullptr;
};
}
