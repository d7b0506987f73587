/*
 * Drives the offer screens and their side icons through a whole running game by taps, waits, money
 * changes and commands, then reads the texts, buttons and model that result. Each test gets its
 * own harness from the fixture and brings up an offer by its config id, either as an icon only or
 * with its screen open. Sums are mostly compared with what the offers and services report, so the
 * tests hold when prices in the configs change. The relocation and boost tests cut a timer to half
 * a frame, so that two events fall together.
 */
#include "Game/Features/Area/AreaCommands.h"
#include "Game/Features/Orders/OrdersService.h"
#include "Game/Features/Screens/ScreensCommands.h"
#include "Game/Helpers/StrNumbExtension.h"
#include "Game/UI/FastOffers/UiFastOfferDetailsScreen.h"
#include "Game/UI/FastOffers/UiFastOfferOrdersScreen.h"
#include "Game/UI/FastOffers/UiFastOfferSimpleScreen.h"
#include "Game/UI/FastOffers/UiFastOfferTempTraitScreen.h"
#include "support/Offers.h"
#include "support/SaveAt.h"

#include <gmock/gmock.h>

namespace Testing
{
namespace
{
using namespace Game;
using Engine::Node;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::IsSupersetOf;

// A game that is one command away from relocating, with room for details.
class OfferScreens : public testing::Test
{
protected:
    Node& Seen(std::string_view name) { return Find(_game.Root(), name); }
    bool HasIcon(const std::string& id) { return _game.Panel<UiIconsRightPanel>().TryGetShown<UiIcon>(id); }

    // Goes from the id to the config and from there to the service's offer. Plain Offer is enough
    // to ask whether it is being offered; costs, rewards and options need the derived type.
    template <class T = Offer>
    T& Get(const std::string& id)
    {
        return _game.Service<FastOffersService>().GetOffer<T>(*_game.Configs().FindOffer(id));
    }

    // Names come in the fixed order of the loop, wherever the buttons stand in the tree. Matching
    // exactly one name therefore also proves that the other two buttons are absent.
    std::vector<std::string> TakingButtons()
    {
        std::vector<std::string> names;
        for (const char* name : {"Take", "Purchase", "Ad"})
            if (TryFind(_game.Root(), name))
                names.push_back(name);
        return names;
    }

    GameHarness _game{{.Save = SaveAt(FixtureContent().Configs, {.Progress = 1, .Ms = 1000})}};
};

TEST_F(OfferScreens, AGiftPaysWhatItShowsAndIsModal)
{
    OpenOffer(_game, "gift");
    EXPECT_THAT(TextsOf(Seen("GiftOfferScreen")), Contains("A customer's thank-you"));
    EXPECT_THAT(TakingButtons(), ElementsAre("Take"));
    EXPECT_FALSE(TryFind(Seen("GiftOfferScreen"), "Gems"));
    EXPECT_FALSE(_game.CanReach(Seen("ShopToggle")));

    // Read before the tap, because taking the gift closes the screen. With the money set to zero,
    // what the model holds afterwards is the reward alone and can be compared with the shown text.
    const std::vector<std::string> shown = TextsOf(Find(Seen("GiftOfferScreen"), "Coins"));
    _game.SetMoney(0);
    _game.Tap("Take");
    EXPECT_GT(_game.Model().Ms, 0);
    EXPECT_THAT(shown, ElementsAre(StrNumbExtension::StrNumbStd(_game.Model().Ms)));
    EXPECT_FALSE(_game.Screen<UiFastOfferSimpleScreen>().IsShown());
    EXPECT_FALSE(HasIcon("gift"));
}

TEST_F(OfferScreens, RefillingShowsOnlyTheNewRewardsAndReusesTheChips)
{
    OpenOffer(_game, "ad_gift");
    EXPECT_THAT(TakingButtons(), ElementsAre("Ad"));

    auto& screen = _game.Screen<UiFastOfferSimpleScreen>();
    // Fills the same open screen again without going through an offer. It relies on the screen
    // having been opened above, since the config passed back in is the screen's own.
    const auto fill = [&](const RewardList& rewards) {
        screen.Set(dynamic_cast<const ConfigFastOfferSimple&>(*screen.Config()), false, rewards);
        return TextsOf(Find(screen.GetNode(), "Content"));
    };
    const auto details = [&](const char* id, int count) {
        return std::make_shared<RewardDescDetailFixed>(*_game.Configs().FindDetailId(id), count);
    };
    EXPECT_THAT(fill({std::make_shared<RewardDescMhFixed>(1200), details("tyre", 3), details("oil", 4)}),
                ElementsAre("1200", "3", "4"));
    // The money range adds no text to the content, so only the count of the single detail is left
    // and nothing of the earlier 1200, 3 and 4.
    EXPECT_THAT(fill({details("oil", 5), std::make_shared<RewardDescMsRange>(1, 2)}), ElementsAre("5"));
    // The first filling needed two chips and the second only one. Still finding two means that the
    // spare chip was kept and no third one was made.
    EXPECT_EQ(screen.GetNode().FindAll<UiDetailItem>().size(), 2u);
}

TEST_F(OfferScreens, PaidOffersFollowTheMoney)
{
    // Needs the money to be zero on entry, to see the button disabled, and leaves it at zero by
    // paying the exact cost. That is why the second offer can be checked without another reset.
    const auto check = [&](const char* id, float cost) {
        SCOPED_TRACE(id);
        EXPECT_THAT(TakingButtons(), ElementsAre("Purchase"));
        EXPECT_THAT(TextsOf(Seen("Purchase")), ElementsAre("Buy", StrNumbExtension::StrNumbStd(cost)));
        EXPECT_FALSE(IsEnabledButton(Seen("Purchase")));
        _game.SetMoney(cost);
        _game.Tap("Purchase");
        EXPECT_EQ(_game.Model().Ms, 0);
        EXPECT_THAT(TakingButtons(), IsEmpty());
    };
    _game.SetMoney(0);

    OpenOffer(_game, "bundle");
    EXPECT_THAT(TextsOf(Seen("DetailsOfferScreen")), Contains("Discount -50%"));
    EXPECT_EQ(FindAll(Seen("DetailsOfferScreen"), "Detail").size(), Get<DetailsOffer>("bundle").Rewards().size());
    check("bundle", Get<DetailsOffer>("bundle").CostMs());

    OpenOffer(_game, "boost");
    check("boost", Get<TempTraitOffer>("boost").CostMs());
}

TEST_F(OfferScreens, ARunningBoostKeepsItsIconWithACountdown)
{
    Node& icon = PutOutOffer(_game, "ad_boost");
    EXPECT_THAT(TextsOf(icon), IsEmpty());
    _game.Tap(icon);
    EXPECT_THAT(TextsOf(Seen("BoostOfferScreen")), IsSupersetOf({"×2", "00:30"}));
    EXPECT_THAT(TakingButtons(), ElementsAre("Ad"));

    _game.Tap("Ad");
    // The boost lasts 30 seconds, so 19.5 are left and show as 00:19. The odd half second keeps
    // the few frames spent on tapping from changing the text.
    _game.Wait(10.5f);
    EXPECT_FALSE(_game.Screen<UiFastOfferTempTraitScreen>().IsShown());
    EXPECT_THAT(TextsOf(icon), ElementsAre("00:19"));

    _game.Wait(20);
    EXPECT_FALSE(HasIcon("ad_boost"));
    // The next offer gets the very node that the ended boost used, so the old countdown must have
    // been wiped from it.
    EXPECT_EQ(&PutOutOffer(_game, "boost"), &icon);
    EXPECT_THAT(TextsOf(icon), IsEmpty());
}

TEST_F(OfferScreens, TheSelectedOrderDecidesTheButtonAndIsTheOneTaken)
{
    const OrdersOffer& offer = Get<OrdersOffer>("orders");
    OpenOffer(_game, "orders");
    // Which options cost an ad varies between offers, so the offer is renewed until only the
    // second one does. Each round also taps Option2 before closing, to show that a reopened screen
    // starts at the first option again. The limit of 50 ends the test if the wanted pair does not
    // turn up.
    for (int tries = 0; offer.IsOption1Ad() || !offer.IsOption2Ad(); ++tries)
    {
        ASSERT_LT(tries, 50);
        _game.Tap("Option2");
        _game.Tap("Close");
        OpenOffer(_game, "orders");
        EXPECT_EQ(_game.Screen<UiFastOfferOrdersScreen>().SelectedOption(), 1);
    }
    EXPECT_THAT(TakingButtons(), ElementsAre("Take"));

    _game.Tap("Option2");
    EXPECT_THAT(TakingButtons(), ElementsAre("Ad"));
    // Searching from the root shows that each mark exists once in the whole interface, and that it
    // sits on Option2.
    for (const char* mark : {"Selected", "AdMark"})
        EXPECT_THAT(FindAll(_game.Root(), mark), ElementsAre(TryFind(Seen("Option2"), mark)));

    const auto& orders = _game.Service<OrdersService>();
    EXPECT_THAT(TextsOf(Seen("Option2")),
                Contains(StrNumbExtension::StrNumbStd(orders.GetRewardMs(offer.Option2OrderId()))));
    _game.Tap("Ad");
    EXPECT_THAT(orders.ActiveOrdersIds(), ElementsAre(offer.Option2OrderId()));
}

TEST_F(OfferScreens, AnIconGoesWhenItsOfferTimesOut)
{
    PutOutOffer(_game, "gift");
    _game.Wait(19);
    EXPECT_TRUE(HasIcon("gift"));
    _game.Wait(1);
    EXPECT_FALSE(HasIcon("gift"));
}

TEST_F(OfferScreens, ARelocationClearsTheIconsButNotThatOfAnOfferMadeInItsFrame)
{
    PutOutOffer(_game, "bundle");
    auto& offers = _game.Service<FastOffersService>();
    // Leaves half a frame on the timer, so the step below both makes the next offer and carries
    // out the relocation.
    offers.TryPopSecsBeforeNextOffer(offers.SecsBeforeNextOffer() - _game.Delta / 2);
    _game.Send<AreaChangeCmd>();
    _game.Step();

    EXPECT_FALSE(HasIcon("bundle"));
    // Either of the two may be drawn, but exactly one. The icons are then compared with whichever
    // it was.
    ASSERT_NE(Get("gift").IsOffering(), Get("boost").IsOffering());
    EXPECT_EQ(HasIcon("gift"), Get("gift").IsOffering());
    EXPECT_EQ(HasIcon("boost"), Get("boost").IsOffering());
}

TEST_F(OfferScreens, AScreenShownForADiscardedOfferClosesItself)
{
    _game.Send<AreaChangeCmd>();
    _game.Step(3);
    // Names the config directly, so the screen opens although no offer was put out for it.
    _game.Send<ScreenShowCmd>().SetFastOffer<UiFastOfferDetailsScreen>(*_game.Configs().FindOffer("bundle"));
    auto& screen = _game.Screen<UiFastOfferDetailsScreen>();
    _game.WaitUntil([&] { return screen.IsShown(); }, 1);

    _game.TapAt(Seen("Purchase").WorldBounds().Center());
    _game.Step();
    EXPECT_FALSE(screen.IsShown());
}

TEST_F(OfferScreens, AnOpenScreenOutlivesARelocationThatDiscardsItsOffer)
{
    OpenOffer(_game, "bundle");
    _game.Send<AreaChangeCmd>();
    _game.Step();
    // Makes the open screen react to new money after its offer is gone. The tap on Close then
    // shows that it was still open and usable.
    _game.SetMoney(500);
    _game.Tap("Close");
    EXPECT_FALSE(_game.Screen<UiFastOfferDetailsScreen>().IsShown());
}

TEST_F(OfferScreens, ABoostThatEndsAsAnotherOpensLeavesThatOneOpen)
{
    OpenOffer(_game, "ad_boost");
    _game.Tap("Ad");
    _game.Step(3);
    _game.TapAt(PutOutOffer(_game, "boost").WorldBounds().Center());

    auto& running = Get<TempTraitOffer>("ad_boost");
    // Half a frame is left, so the first boost ends while the screen for the second is opening.
    // Both use the same screen, and closing it for the ended boost would take away the new one.
    running.TryPopActiveSecsLeft(running.ActiveSecsLeft() - _game.Delta / 2);
    _game.Step(4);
    EXPECT_FALSE(running.IsActive());
    EXPECT_TRUE(_game.Screen<UiFastOfferTempTraitScreen>().IsShown());
}
}
}
