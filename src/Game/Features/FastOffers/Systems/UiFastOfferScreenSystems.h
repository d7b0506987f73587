/*
 * Ties each kind of offer screen to its config and offer types through the shared base template.
 * The base handles the events and calls back into Fill, where each class passes its own data to
 * the screen. The two kinds that can be bought also extend Run to follow the balance.
 */
#pragma once

#include "Game/Features/FastOffers/Systems/UiFastOfferScreenSystem.h"
#include "Game/Features/Money/MoneyService.h"
#include "Game/Features/Orders/OrdersService.h"
#include "Game/UI/FastOffers/UiFastOfferDetailsScreen.h"
#include "Game/UI/FastOffers/UiFastOfferOrdersScreen.h"
#include "Game/UI/FastOffers/UiFastOfferSimpleScreen.h"
#include "Game/UI/FastOffers/UiFastOfferTempTraitScreen.h"

namespace Game::inline Features::inline FastOffers::inline Systems
{
// Binds the screen of a gift.
class UiFastOfferSimpleSystem final
    : public UiFastOfferScreenSystem<UiFastOfferSimpleScreen, ConfigFastOfferSimple, SimpleOffer>
{
    // Private, yet reached through the base's virtual call.
    void Fill(const ConfigFastOfferSimple& config, const SimpleOffer& offer) override;

    // The base's fields start as null and are not injected there, so they have to be listed here.
    VESK_INJECT(UiFastOfferSimpleSystem, _screenShownEv, _removedEv, _screenHideCmd, _fastOffersService);
};

// Binds the screen of a bundle of details.
class UiFastOfferDetailsSystem final
    : public UiFastOfferScreenSystem<UiFastOfferDetailsScreen, ConfigFastOfferDetails, DetailsOffer>
{
public:
    // Must call the base's Run, which does the filling and closing.
    void Run() override;

private:
    void Fill(const ConfigFastOfferDetails& config, const DetailsOffer& offer) override;

    // Only its presence matters, as the balance itself is read from the service.
    Vesk::IVeskSignalRead<MsChangedEv>* _msChangedEv = nullptr;
    MoneyService* _moneyService = nullptr;
    VESK_INJECT(UiFastOfferDetailsSystem, _screenShownEv, _removedEv, _msChangedEv, _screenHideCmd, _fastOffersService,
                _moneyService);
};

// Binds the screen of two special orders.
class UiFastOfferOrdersSystem final
    : public UiFastOfferScreenSystem<UiFastOfferOrdersScreen, ConfigFastOfferOrders, OrdersOffer>
{
    void Fill(const ConfigFastOfferOrders& config, const OrdersOffer& offer) override;
    // Called once for each of the two cards, with the order id generated for that option.
    void SetOption(UiOrderItem& card, int orderId) const;

    OrdersService* _ordersService = nullptr;
    VESK_INJECT(UiFastOfferOrdersSystem, _screenShownEv, _removedEv, _screenHideCmd, _fastOffersService,
                _ordersService);
};

// Binds the screen of a boost, which also closes when the boost takes effect.
class UiFastOfferTempTraitSystem final
    : public UiFastOfferScreenSystem<UiFastOfferTempTraitScreen, ConfigFastOfferTempTrait, TempTraitOffer>
{
public:
    // Adds two steps after the base's: closing on activation, then following the balance.
    void Run() override;

private:
    void Fill(const ConfigFastOfferTempTrait& config, const TempTraitOffer& offer) override;

    // Closes the screen at the purchase, while the removal signal comes only when the boost has
    // run out.
    Vesk::IVeskSignalRead<FastOfferActivatedEv>* _activatedEv = nullptr;
    Vesk::IVeskSignalRead<MsChangedEv>* _msChangedEv = nullptr;
    MoneyService* _moneyService = nullptr;
    VESK_INJECT(UiFastOfferTempTraitSystem, _screenShownEv, _removedEv, _activatedEv, _msChangedEv, _screenHideCmd,
                _fastOffersService, _moneyService);
};
}
