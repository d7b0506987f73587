/*
 * Fills the four kinds of offer screen, and keeps the purchase mark current on the two whose
 * offers can cost money. The base calls Fill when a screen is shown, and later changes of the
 * balance repeat only the money check.
 */
#include "Game/Features/FastOffers/Systems/UiFastOfferScreenSystems.h"

#include "Game/Features/Orders/Systems/OrderCardContent.h"

namespace Game::inline Features::inline FastOffers::inline Systems
{
namespace
{
void UpdatePurchaseReady(UiFastOfferScreenBase& screen, const auto* offer, const MoneyService& money)
{
    // Null means that no offer is open on the screen, and the mark is left alone. A balance equal
    // to the cost is enough, as it is in TryPay.
    if (offer)
        screen.SetPurchaseReady(offer->CostMs() <= money.Ms());
}
}

void UiFastOfferSimpleSystem::Fill(const ConfigFastOfferSimple& config, const SimpleOffer& offer)
{
    _screen->Set(config, offer.IsAd(), offer.Rewards());
}

void UiFastOfferDetailsSystem::Run()
{
    UiFastOfferScreenSystem::Run();
    if (!_msChangedEv->IsEmpty())
        UpdatePurchaseReady(*_screen, FindShownOffer(), *_moneyService);
}

void UiFastOfferDetailsSystem::Fill(const ConfigFastOfferDetails& config, const DetailsOffer& offer)
{
    _screen->Set(config, offer.Discount(), offer.CostMs(), offer.Rewards());
    // Set at once, since the balance may not change while the screen is open.
    UpdatePurchaseReady(*_screen, &offer, *_moneyService);
}

void UiFastOfferOrdersSystem::Fill(const ConfigFastOfferOrders& config, const OrdersOffer& offer)
{
    _screen->Set(config, offer.IsOption1Ad(), offer.IsOption2Ad());
    // These are the ids that TryApplyOrders later takes, so the cards show the orders the player
    // will get.
    SetOption(_screen->Option1Item(), offer.Option1OrderId());
    SetOption(_screen->Option2Item(), offer.Option2OrderId());
}

void UiFastOfferOrdersSystem::SetOption(UiOrderItem& card, int orderId) const
{
    card.Set(orderId);
    ShowOrder(card, *_ordersService, orderId);
    card.SetState(UiOrderItem::EState::VisualOnly);
}

void UiFastOfferTempTraitSystem::Run()
{
    UiFastOfferScreenSystem::Run();
    // Activation holds back the removal signal until the boost ends, so the base alone would leave
    // the screen open.
    HideOn(*_activatedEv);
    if (!_msChangedEv->IsEmpty())
        UpdatePurchaseReady(*_screen, FindShownOffer(), *_moneyService);
}

void UiFastOfferTempTraitSystem::Fill(const ConfigFastOfferTempTrait& config, const TempTraitOffer& offer)
{
    _screen->Set(config, offer.IsAd(), offer.CostMs());
    // The mark is set for an ad offer too, though its cost is not charged.
    UpdatePurchaseReady(*_screen, &offer, *_moneyService);
}
}
