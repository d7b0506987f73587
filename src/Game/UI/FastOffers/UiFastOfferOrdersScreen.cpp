/*
 * Lets the player pick one of two orders. Set stores which options ask for an ad, and SelectOption
 * then matches the buttons and highlights to the choice, at first and on each later tap.
 */
#include "Game/UI/FastOffers/UiFastOfferOrdersScreen.h"

namespace Game::inline UI::inline FastOffers
{
void UiFastOfferOrdersScreen::InitScreen(ICtxForUi& ctx)
{
    UiFastOfferScreenBase::InitScreen(ctx);
    Option1Item().Init(ctx);
    Option2Item().Init(ctx);
    _refs.Option1.Btn.UpdateOnClick([this] { SelectOption(1); });
    _refs.Option2.Btn.UpdateOnClick([this] { SelectOption(2); });
}

void UiFastOfferOrdersScreen::Set(const ConfigFastOfferOrders& config, bool isOption1Ad, bool isOption2Ad)
{
    SetConfig(config);
    _isOption1Ad = isOption1Ad;
    _isOption2Ad = isOption2Ad;
    _refs.Option1.AdGO.SetActive(isOption1Ad);
    _refs.Option2.AdGO.SetActive(isOption2Ad);
    // Has to follow the ad flags, which SelectOption reads.
    SelectOption(1);
}

void UiFastOfferOrdersScreen::SelectOption(int option)
{
    const bool isAd = option == 1 ? _isOption1Ad : _isOption2Ad;
    // An option is taken with the gift button or the ad button, so just one of them is visible.
    SetGiftBtnVisible(!isAd);
    SetAdBtnVisible(isAd);
    _refs.Option1.HlGO.SetActive(option == 1);
    _refs.Option2.HlGO.SetActive(option == 2);
    _selectedOption = option;
}
}
