/*
 * Answers an icon tap: if no offer is being applied and the tapped id belongs to one on offer, its
 * content is generated and its state set before the show command is written.
 */
#pragma once

#include "Game/Features/FastOffers/FastOffersService.h"
#include "Game/Features/Icons/IconsCommands.h"
#include "Game/Features/Screens/ScreensCommands.h"
#include "veskframework/Systems/VeskSystem.h"

namespace Game::inline Features::inline FastOffers::inline Systems
{
// Rolls the content of the offer whose icon was tapped, and asks for its screen.
class FastOfferApplyStartSystem final : public Vesk::IVeskInitSystem, public Vesk::IVeskRunSystem
{
public:
    void Init(Vesk::IVeskSystemsInitData&) override {}
    void Run() override;

private:
    // Null when no offer with this id is in the offering state.
    Offer* FindOffering(const std::string& id) const;

    Vesk::IVeskSignalRead<IconTapCmd>* _iconTapCmd = nullptr;
    Vesk::IVeskNfSignalWrite<ScreenShowCmd>* _screenShowCmd = nullptr;
    FastOffersService* _fastOffersService = nullptr;
    VESK_INJECT(FastOfferApplyStartSystem, _iconTapCmd, _screenShowCmd, _fastOffersService);
};
}
