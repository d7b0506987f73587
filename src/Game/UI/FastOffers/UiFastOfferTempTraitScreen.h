/*
 * Declares an offer screen that adds a trait's picture, value and duration to the shared base, all
 * filled by one Set call.
 */
#pragma once

#include "Game/Configs/Offers/ConfigFastOfferKinds.h"
#include "Game/UI/FastOffers/UiFastOfferScreenBase.h"

namespace Game::inline UI::inline FastOffers
{
// Shows a boost, which is paid for with soft money or with an ad.
class UiFastOfferTempTraitScreen final : public UiFastOfferScreenBase
{
public:
    struct Refs
    {
        UiFastOfferScreenBase::Refs Base;
        // Called on each Set, so it must hold a function: calling an empty std::function throws.
        std::function<Engine::Sprite(ETrait)> GetTraitSprite;
        Engine::Image& TraitImg;
        Engine::Text& ValueText;
        Engine::Text& DurationText;
    };

    UiFastOfferTempTraitScreen(Engine::Node& node, Refs refs)
        : UiFastOfferScreenBase(node, refs.Base), _refs(std::move(refs))
    {
    }

    void Set(const ConfigFastOfferTempTrait& config, bool isAd, float costMs);

private:
    Refs _refs;
};
}
