/*
 * Fills the screen of a boost and leaves one way to take it: the purchase button or the ad button.
 */
#include "Game/UI/FastOffers/UiFastOfferTempTraitScreen.h"

#include "Game/Helpers/StrHelper.h"

namespace Game::inline UI::inline FastOffers
{
void UiFastOfferTempTraitScreen::Set(const ConfigFastOfferTempTrait& config, bool isAd, float costMs)
{
    SetConfig(config);
    _refs.TraitImg.SetSprite(_refs.GetTraitSprite(config.Trait));
    // A multiplying trait gets a × before its value, any other a +.
    _refs.ValueText.SetText((ETraitExt::IsMult(config.Trait) ? "×" : "+") + StrHelper::StrFloat(config.Value));
    _refs.DurationText.SetText(StrHelper::StrTimeMS(config.Duration));
    // For an ad the cost is ignored, and the price text keeps what it had.
    if (!isAd)
        SetPurchaseCost(costMs);
    SetPurchaseBtnVisible(!isAd);
    SetAdBtnVisible(isAd);
}
}
