/*
 * Compares the offers held by the service with the icons and screens that stand for them. Run
 * first walks all the offers and checks each one's icon, then asks whether the applying offer and
 * its screen are both there, and only then reads the screen. CheckScreen picks what to expect by
 * the concrete class of the offer. Two flags live on from one Run to the next, because a screen
 * and its offer may disagree for a single run.
 */
#include "monkey/Checks.h"

#include "Game/Features/FastOffers/FastOffersService.h"
#include "Game/Features/FastOffers/Offers/DetailsOffer.h"
#include "Game/Features/FastOffers/Offers/OrdersOffer.h"
#include "Game/Features/FastOffers/Offers/SimpleOffer.h"
#include "Game/Features/FastOffers/Offers/TempTraitOffer.h"
#include "Game/Features/FastOffers/Systems/OfferScreenType.h"
#include "Game/Helpers/StrHelper.h"
#include "Game/UI/FastOffers/UiFastOfferDetailsScreen.h"
#include "Game/UI/FastOffers/UiFastOfferOrdersScreen.h"
#include "Game/UI/FastOffers/UiFastOfferSimpleScreen.h"
#include "Game/UI/FastOffers/UiFastOfferTempTraitScreen.h"
#include "Game/UI/Icons/UiIconsRightPanel.h"
#include "monkey/Shown.h"

namespace Testing
{
using namespace Game;
using StrNumbExtension::StrNumbStd;

namespace
{
void CheckIcon(const GameHarness& game, const Offer& offer)
{
    const auto* icon = game.Panel<UiIconsRightPanel>().TryGetShown<UiIcon>(offer.Config().Id);
    const bool isAlive = offer.IsOffering() || offer.IsApplying() || offer.IsActive();
    // Past this line a living offer has an icon, so the branch below can dereference it without a
    // test of its own: IsActive() alone makes isAlive true.
    Expect(isAlive == (icon && icon->GetNode().IsActiveSelf()), "an offer and its icon disagree");

    // An icon that is popping up has no size yet.
    if (offer.IsActive() && !TextsOf(icon->GetNode()).empty())
        Shown(*icon).ExpectTexts({StrHelper::StrTimeMS(offer.ActiveSecsLeft())});
}

// Builds one text per reward, so two rewards of the same amount need two labels. A reward of a
// kind not named here makes the last cast throw std::bad_cast.
void CheckRewards(const Shown& screen, const RewardList& rewards)
{
    Expect(!rewards.empty(), "an offer has nothing to give");
    std::vector<std::string> amounts;
    for (const auto& reward : rewards)
        if (const auto* ms = dynamic_cast<const RewardDescMsFixed*>(reward.get()))
            amounts.push_back(StrNumbStd(ms->Amount));
        else if (const auto* mh = dynamic_cast<const RewardDescMhFixed*>(reward.get()))
            amounts.push_back(std::to_string(mh->Amount));
        else
            amounts.push_back(std::to_string(dynamic_cast<const RewardDescDetailFixed&>(*reward).Count));
    screen.ExpectTexts(amounts);
}

// An offer is had for an ad, for its price, or for nothing.
void CheckTerms(const GameHarness& game, const Shown& screen, bool isAd, std::optional<float> costMs = {})
{
    // An ad wins over a price: with both, just the "Ad" button is expected. With a price of 50,
    // money of exactly 50 is enough to enable "Purchase". An empty price compares as less than any
    // money, which does no harm, since ExpectButton ignores that argument for a button that should
    // be hidden.
    screen.ExpectButton("Ad", isAd);
    screen.ExpectButton("Take", !isAd && !costMs);
    if (screen.ExpectButton("Purchase", !isAd && costMs, costMs <= game.Model().Ms))
        screen["Purchase"].ExpectTexts({StrNumbStd(*costMs)});
}

void CheckScreen(const GameHarness& game, const Shown& screen, const Offer& offer)
{
    screen.ExpectTexts({game.Facilities().Localization.Get(offer.Config().NameLocStr)});
    if (const auto* gift = dynamic_cast<const SimpleOffer*>(&offer))
    {
        CheckRewards(screen, gift->Rewards());
        CheckTerms(game, screen, gift->IsAd());
    }
    else if (const auto* details = dynamic_cast<const DetailsOffer*>(&offer))
    {
        CheckRewards(screen, details->Rewards());
        CheckTerms(game, screen, false, details->CostMs());
    }
    else if (const auto* orders = dynamic_cast<const OrdersOffer*>(&offer))
    {
        // The terms follow the option selected at the moment, and any selection other than 1 is
        // read as the second. No price is passed on, so "Purchase" must stay hidden for orders.
        const auto& choice = game.Screen<UiFastOfferOrdersScreen>();
        ExpectOrderShown(game, Shown(choice.Option1Item()), orders->Option1OrderId());
        ExpectOrderShown(game, Shown(choice.Option2Item()), orders->Option2OrderId());
        CheckTerms(game, screen, choice.SelectedOption() == 1 ? orders->IsOption1Ad() : orders->IsOption2Ad());
    }
    else
    {
        // The cast is to a reference, so an offer of any further class throws here instead of
        // going unchecked.
        const auto& boost = dynamic_cast<const TempTraitOffer&>(offer);
        CheckTerms(game, screen, boost.IsAd(), boost.CostMs());
    }
}

int CountShownScreens(const GameHarness& game)
{
    return game.Screen<UiFastOfferSimpleScreen>().IsShown() + game.Screen<UiFastOfferDetailsScreen>().IsShown() +
           game.Screen<UiFastOfferOrdersScreen>().IsShown() + game.Screen<UiFastOfferTempTraitScreen>().IsShown();
}
}

void OffersCheck::Run(const GameHarness& game)
{
    const auto& offers = game.Service<FastOffersService>();
    const Offer* applying = offers.FindApplying();
    for (const auto& offer : offers.Offers())
    {
        // FindApplying() gives a single offer, so any other that also claims to be applying is a
        // second one.
        Expect(!offer->IsApplying() || offer.get() == applying, "two offers are applying");
        CheckIcon(game, *offer);
    }

    // Stays null while nothing is applying, and then isScreenMissing below is false.
    const UiScreenBase* screen =
        applying ? &game.Ctx().Ui().GetScreen(GetOfferScreenType(applying->Config())) : nullptr;
    const bool isScreenMissing = screen && !screen->IsShown();
    const bool isOfferMissing = !applying && CountShownScreens(game) > 0;
    // The exchange stores this run's answer and returns the last one's. It has to stand on the
    // left of the &&, or a run without the fault would skip the store and leave the old flag set.
    // Missing in runs 4 and 5 throws at 5; missing in run 4 alone passes.
    Expect(!(std::exchange(_wasScreenMissing, isScreenMissing) && isScreenMissing),
           "an offer stays applying without its screen");
    Expect(!(std::exchange(_wasOfferMissing, isOfferMissing) && isOfferMissing),
           "a screen stays open without its offer");
    // A screen missing for its first run is passed over, because Shown throws on a node that is
    // not seen.
    if (screen && !isScreenMissing)
        CheckScreen(game, Shown(*screen), *applying);
}
}
