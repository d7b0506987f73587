/*
 * Decides whether a fast offer or a need's option is worth its price, and acts on it through the
 * screens. Both Try methods return true if the player spent a turn on it, even when nothing was
 * bought. Prices are weighed in typical orders: a guessed number of orders times the typical
 * reward passed in by the caller. Visits end back on the street.
 */
#include "playthrough/Treats.h"

#include "Game/Features/FastOffers/Offers/DetailsOffer.h"
#include "Game/Features/FastOffers/Offers/OrdersOffer.h"
#include "Game/Features/FastOffers/Offers/TempTraitOffer.h"
#include "Game/UI/Needs/UiNeedScreen.h"
#include "engine/core/EnumName.h"

namespace Testing
{
using namespace Game;

namespace
{
// A need is seen to once it is this close to losing its bonus.
constexpr float NEED_MARGIN = 0.05f;

// The typical orders that the player would give for filling a whole need.
constexpr float ORDERS_PER_NEED = 3;

// The typical orders that the player expects to gain in a minute from a doubled trait.
float GuessOrdersGained(ETrait trait)
{
    switch (trait)
    {
    case ETrait::IncomeAll:
        return 3;
    case ETrait::RepairSpeedCommon:
    case ETrait::OrdersInterval:
        return 0.8f;
    default:
        return 0.15f;
    }
}

float GetGain(const ConfigNeedOption& option)
{
    return option.Effect1Delta + (option.HasEffect2 ? option.Effect2Delta : 0);
}
}

bool Treats::TryOffer(float typicalRewardMs)
{
    const auto& offers = _business.Offers.Offers();
    const auto found = std::ranges::find_if(offers, [this](const auto& offer) { return offer->IsOffering(); });
    if (!_habits.TakesOffers || found == offers.end())
        return false;

    const Offer& offer = **found;
    _hands.GoToStreet();
    // The offer may be gone by the time its icon is tapped. The attempt still counts as a turn.
    if (!_hands.TapAndLook(_hands.FindOfferIcon(offer.Config().Id)) || !offer.IsApplying())
        return true;

    if (IsWorthTaking(offer, typicalRewardMs))
    {
        // The option has to be selected before the button that accepts the offer is tapped.
        ChooseBetterOrder(offer);
        _hands.TapAndLook(_hands.FindAny({"Take", "Ad", "Purchase"}));
        // An accepted offer leaves the applying state, so one that is still in it was not taken.
        if (offer.IsApplying())
            throw std::runtime_error("the offer " + offer.Config().Id + " cannot be taken");
        ++_timeline.Current().Offers;
        _timeline.Note("offer " + offer.Config().Id);
    }
    _hands.GoToStreet();
    return true;
}

bool Treats::TryRaiseNeed(float typicalRewardMs)
{
    for (const ENeed id : {ENeed::Health, ENeed::Mental, ENeed::Food})
    {
        // A look starts the cooldown, so options that were turned down are not looked at again.
        const Need& need = _business.GetNeed(id);
        // With a threshold of 0.3, a need is low from just under 0.35.
        const bool isLow = need.Value() < _business.Configs.Needs.BuffThreshold + NEED_MARGIN;
        if (_habits.TendsNeeds && isLow && need.IsAnyOptions() && need.IsCooldownEnded())
        {
            VisitNeed(id, typicalRewardMs);
            return true;
        }
    }
    return false;
}

bool Treats::IsWorthTaking(const Offer& offer, float typicalRewardMs) const
{
    if (const auto* details = dynamic_cast<const DetailsOffer*>(&offer))
        return details->CostMs() <= _business.Money.Ms();

    const auto* boost = dynamic_cast<const TempTraitOffer*>(&offer);
    // Whatever is neither a bundle of details nor a boost is accepted without a look at its price.
    if (!boost)
        return true;

    // A doubled IncomeAll for 120 seconds gives 3 * (2 - 1) * 120 / 60 = 6 orders, so it may cost
    // up to six typical rewards. A value of 1 gains nothing.
    const float ordersGained = GuessOrdersGained(boost->Trait()) * (boost->Value() - 1) * boost->Duration() / 60;
    return boost->CostMs() <= std::min(_business.Money.Ms(), ordersGained * typicalRewardMs);
}

void Treats::ChooseBetterOrder(const Offer& offer)
{
    const auto* choice = dynamic_cast<const OrdersOffer*>(&offer);
    if (!choice)
        return;

    const OrdersService& orders = _business.Orders;
    // Equal rewards leave the first option chosen.
    const bool isSecondBetter =
        orders.GetRewardMs(choice->Option2OrderId()) > orders.GetRewardMs(choice->Option1OrderId());
    _hands.Tap(_hands.FindAny({isSecondBetter ? "Option2" : "Option1"}));
}

void Treats::VisitNeed(ENeed id, float typicalRewardMs)
{
    const auto& screen = _hands.Open<UiNeedScreen>(Engine::EnumName(id));
    const Need& need = _business.GetNeed(id);
    const auto rate = [&](const ConfigNeedOption& option) {
        // A gain of 0.5 at a typical reward of 200 is worth up to 0.5 * 3 * 200 = 300 coins, or
        // the money in hand if that is less. Within the limit only the gain counts, not the price.
        const float limitMs = std::min(_business.Money.Ms(), GetGain(option) * ORDERS_PER_NEED * typicalRewardMs);
        return option.CostMs <= limitMs ? GetGain(option) : 0;
    };

    const bool isSecondBetter = rate(need.Option2()) > rate(need.Option1());
    const ConfigNeedOption& option = isSecondBetter ? need.Option2() : need.Option1();
    Engine::Node& row = Find(screen.GetNode(), isSecondBetter ? "Option2" : "Option1");
    // If both options are rejected, the first is picked with a rating of 0, and this check keeps
    // it from being bought.
    if (rate(option) > 0 && _hands.Tap(&Find(row, "Buy")))
    {
        ++_timeline.Current().NeedOptions;
        _timeline.Note(option.NameLocStr.Entry);
    }
    _hands.GoToStreet();
}
}
