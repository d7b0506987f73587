/*
 * Declares an offer screen that adds a discount line to what the shared base shows.
 */
#pragma once

#include "Game/Configs/Offers/ConfigFastOfferKinds.h"
#include "Game/UI/FastOffers/UiFastOfferScreenBase.h"

namespace Game::inline UI::inline FastOffers
{
// Shows a bundle of details with its discount and its price.
class UiFastOfferDetailsScreen final : public UiFastOfferScreenBase
{
public:
    struct Refs
    {
        UiFastOfferScreenBase::Refs Base;
        Engine::LocalizedString DiscountLocStr;
        Engine::Text& DiscountText;
    };

    // The base class is constructed first and gets a copy of its part, so moving the refs
    // afterwards takes nothing from it.
    UiFastOfferDetailsScreen(Engine::Node& node, Refs refs)
        : UiFastOfferScreenBase(node, refs.Base), _refs(std::move(refs))
    {
    }

    void Set(const ConfigFastOfferDetails& config, float discount, float costMs, RewardsView rewards);

private:
    Refs _refs;
};
}
