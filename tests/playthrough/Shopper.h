#pragma once

#include "Game/Features/Shop/EShopTabId.h"
#include "playthrough/Errand.h"

namespace Game::inline UI::inline Shop
{
class UiShopScreen;
}

namespace Testing
{
// Spends the coins and the gems, as most people do: roughly the cheapest thing first.
class Shopper : public Errand
{
public:
    using Errand::Errand;

    bool TryBuyWithCoins(float reserveMs);

    // For a player who must wash until the coins reach that sum: a better sponge first, if it costs less than the rest.
    bool TryImproveWashing(float neededMs);

    bool TryBuyTech();
    bool TryRelocate();

private:
    bool Wants(const Game::ConfigTraitBonus& bonus) const;
    const Game::ConfigStand* ChooseStand() const;
    const Game::ConfigUpgrade* ChooseUpgrade() const;
    float GetFeltPrice(const Game::ConfigStand& stand) const;
    float GetFeltPrice(const Game::ConfigUpgrade& upgrade) const;

    void Buy(const Game::ConfigStand& stand);
    void Buy(const Game::ConfigUpgrade& upgrade);
    const Game::UiShopScreen& OpenTab(Game::EShopTabId id, std::string_view buttonName);
    void TapBuy(const Engine::Component& item, float costMs);
};
}
