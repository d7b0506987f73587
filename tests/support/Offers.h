#pragma once

#include "Game/Features/FastOffers/FastOffersEvents.h"
#include "Game/Features/FastOffers/FastOffersService.h"
#include "Game/UI/Icons/UiIconsRightPanel.h"
#include "support/GameHarness.h"

// Brings an offer of the current area about without waiting for the draw.
namespace Testing
{
// Returns its icon, which has come to rest.
inline Engine::Node& PutOutOffer(GameHarness& game, const std::string& id)
{
    const Game::ConfigFastOffer& config = *game.Configs().FindOffer(id);
    game.Service<Game::FastOffersService>().GetOffer(config).SetOffering(game.Configs().FastOffers.FastOffersDuration);
    game.Send<Game::FastOfferCreatedEv>().Set(config);
    game.Wait(0.6f);
    return Find(game.Panel<Game::UiIconsRightPanel>().TryGetShown<Game::UiIcon>(id)->GetNode(), config.IconId->Id);
}

inline void OpenOffer(GameHarness& game, const std::string& id)
{
    game.Tap(PutOutOffer(game, id));
}
}
