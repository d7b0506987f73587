/*
 * Follows fast offers through their life: offered by icon, opened on a screen, then paid out,
 * timed out or discarded. The helpers skip the random schedule by setting an offer to offering and
 * sending its created event, after which commands run frame by frame as in play. Much of the risk
 * lies in what falls into the same frame, such as a tap beside a closing screen or a relocation
 * beside an acceptance. Several tests therefore send commands without a frame between them and
 * check both the offer's state and the money.
 */
#include "Game/Features/Ads/AdsCommands.h"
#include "Game/Features/Area/AreaCommands.h"
#include "Game/Features/FastOffers/FastOffersCommands.h"
#include "Game/Features/FastOffers/FastOffersEvents.h"
#include "Game/Features/FastOffers/FastOffersService.h"
#include "Game/Features/Icons/IconsCommands.h"
#include "Game/Features/Screens/ScreensService.h"
#include "Game/Features/SimulationTest.h"
#include "Game/UI/FastOffers/UiFastOfferDetailsScreen.h"
#include "Game/UI/FastOffers/UiFastOfferOrdersScreen.h"
#include "Game/UI/FastOffers/UiFastOfferSimpleScreen.h"
#include "Game/UI/Shop/UiShopScreen.h"

namespace Game
{
namespace
{
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

// In a new game the base reward is 60: the free gift is 120, and the boost costs 60.
class FastOffersTest : public SimulationTest
{
protected:
    template <typename T = Offer>
    T& Get(const char* id) const
    {
        return Service<FastOffersService>().GetOffer<T>(Config(id));
    }

    const ConfigFastOffer& Config(const char* id) const { return *_content.Configs.FindOffer(id); }

    template <typename T>
    T& EditConfig(const char* id)
    {
        // The id must exist, as the result of find is dereferenced directly, and a T that is not
        // the offer's type makes the cast throw std::bad_cast.
        return dynamic_cast<T&>(**std::ranges::find(_content.Configs.AllOffers, id, &ConfigFastOffer::Id));
    }

    void StartOffering(const char* id)
    {
        // 20 is the time in seconds that the offer stays available before it runs out.
        Get(id).SetOffering(20);
        Send<FastOfferCreatedEv>().Set(Config(id));
        Frame();
    }

    void TapIcon(const char* id)
    {
        Send<IconTapCmd>().Set(id);
        Frame();
    }

    void Open(const char* id)
    {
        StartOffering(id);
        TapIcon(id);
        // The tap's own frame merely starts the opening; the screen is up after this second one.
        Frame();
    }

    // Each runs until the reward is paid and the screen is gone.
    void Accept(const char* id)
    {
        Send<FastOfferApplyCmd>().Set(Config(id), false);
        Frames(2);
    }

    void WatchAd()
    {
        // The ad names no offer, just EAdId::FastOffer, so it counts for whichever offer is open
        // at that moment.
        Send<AdRewardedStartCmd>().Set(EAdId::FastOffer, nullptr);
        Frames(3);
    }

    bool IsAnyScreenShown() const { return Service<ScreensService>().IsAnyScreenShown(); }
};

TEST_F(FastOffersTest, AnOfferComesAtOnceTimesOutAndComesAgainAfterTheInterval)
{
    // A chance of 1 takes the luck out of the first draw, so the gift is there right after the
    // start.
    Area().FastOffers[0].Chance = 1;
    Start();
    Pass(20 - DELTA);
    EXPECT_TRUE(Get("gift").IsOffering());
    // This last step completes the 20 seconds, so the tap after it comes too late and opens
    // nothing.
    Pass(DELTA);
    TapIcon("gift");
    EXPECT_FALSE(Get("gift").IsOffering());
    EXPECT_FALSE(Get("gift").IsApplying());

    // 20 seconds of offering and 40 of waiting make 60, so the interval runs from the start of the
    // previous offer, not from its end.
    Pass(40 - DELTA);
    EXPECT_FALSE(Get("gift").IsOffering());
    Pass(DELTA);
    EXPECT_TRUE(Get("gift").IsOffering());
}

TEST_F(FastOffersTest, AFreeGiftIsPaidOnceHoweverItsScreenGoes)
{
    // Accepting, closing and being replaced by another screen are the three ways out, and each
    // must pay.
    const std::function<void()> endings[] = {
        [this] { Accept("gift"); },
        [this] { Hide<UiFastOfferSimpleScreen>(); },
        [this] { Show<UiShopScreen>(); },
    };
    for (const auto& end : endings)
    {
        Start();
        Open("gift");
        // 30 seconds exceed the 20 of the offering, yet an opened offer does not time out.
        Pass(30);
        ASSERT_TRUE(Get("gift").IsApplying());

        end();
        // A second acceptance after the payout must add nothing to the 120.
        Accept("gift");
        EXPECT_EQ(Model().Ms, 120);
        EXPECT_FALSE(_game->Screen<UiFastOfferSimpleScreen>().IsShown());
    }
}

TEST_F(FastOffersTest, AnAdGiftIsPaidOnlyForAnAd)
{
    auto& config = EditConfig<ConfigFastOfferSimple>("ad_gift");
    // With the other two chances at zero, the gift can only be Ms, which makes the 240 below
    // predictable.
    config.MhChance = config.DetailsChance = 0;
    Start();
    Open("ad_gift");
    // Accepting without an ad leaves the offer open, and an ad watched after the screen has closed
    // earns nothing.
    Accept("ad_gift");
    EXPECT_TRUE(Get("ad_gift").IsApplying());
    Hide<UiFastOfferSimpleScreen>();
    WatchAd();
    EXPECT_EQ(Model().Ms, 0);

    Open("ad_gift");
    WatchAd();
    EXPECT_EQ(Model().Ms, 240);
    EXPECT_FALSE(IsAnyScreenShown());
}

TEST_F(FastOffersTest, ABundleCostsOneDiscountedUnitOfEachKindAndMayOverfillTheStorage)
{
    Start();
    Open("bundle");
    Hide<UiFastOfferDetailsScreen>();
    Open("bundle");
    // Half a unit short of the price of 5: the purchase is refused and the screen stays for
    // another try.
    SetMs(4.5f);
    Accept("bundle");
    EXPECT_TRUE(IsAnyScreenShown());
    EXPECT_EQ(Stored("tyre"), 10);

    SetMs(5);
    // The exact price leaves no money and raises the tyres from 10 to 14.
    Accept("bundle");
    EXPECT_EQ(Model().Ms, 0);
    EXPECT_EQ(Stored("tyre"), 14);
}

TEST_F(FastOffersTest, TheChosenOrderIsTakenAndOutlivesTheNextOffer)
{
    auto& chances = EditConfig<ConfigFastOfferOrders>("orders").Chances;
    // Just the first chance can now be drawn, which gives cars of level 1. Swapping the chances
    // later makes the next offer give level 2.
    chances[1].Chance = 0;
    Start();
    Open("orders");
    const auto& offer = Get<OrdersOffer>("orders");
    const int left = offer.Option1OrderId();
    const int chosen = offer.Option2OrderId();
    _game->Screen<UiFastOfferOrdersScreen>().SelectOption(2);
    // The second option is taken by accepting, so an ad does nothing for it. The first option,
    // used in the next offer, works the other way round.
    WatchAd();
    EXPECT_THAT(Orders().ActiveOrdersIds(), IsEmpty());
    Accept("orders");
    EXPECT_EQ(Orders().GetCar(chosen).Lvl, 1);

    std::swap(chances[0].Chance, chances[1].Chance);
    Open("orders");
    // Opening the next offer replaces the options, so the order passed over before is gone while
    // the chosen one stays active.
    EXPECT_FALSE(Orders().IsValid(left));
    Accept("orders");
    EXPECT_THAT(Orders().ActiveOrdersIds(), ElementsAre(chosen));
    WatchAd();
    EXPECT_THAT(Orders().ActiveOrdersIds(), ElementsAre(chosen, offer.Option1OrderId()));
    EXPECT_EQ(Orders().GetCar(offer.Option1OrderId()).Lvl, 2);

    // The id is read before the restart because offer is a reference into the running game. An
    // option nobody took must not come back with the save.
    const int notTaken = offer.Option2OrderId();
    Restart();
    EXPECT_THAT(Orders().ActiveOrdersIds(), SizeIs(2));
    EXPECT_FALSE(Orders().IsValid(notTaken));
}

TEST_F(FastOffersTest, ABoostIsPaidForOrWatchedForAndLastsItsDuration)
{
    Start();
    SetMs(159);
    // The upgrade lifts IncomeAll to 1.5 and the boost's price with it, from 60 to 90. What is
    // left of the 159 does not cover that, and an ad is no substitute.
    BuyUpgrade("price_list");
    Open("boost");
    Accept("boost");
    WatchAd();
    EXPECT_EQ(Trait(ETrait::IncomeAll), 1.5f);

    // Exactly the price, so nothing remains, and the boost doubles 1.5 to 3.
    SetMs(90);
    Accept("boost");
    EXPECT_EQ(Model().Ms, 0);
    EXPECT_EQ(Trait(ETrait::IncomeAll), 3);

    Pass(10);
    Open("ad_boost");
    WatchAd();
    // 10 and 20 seconds make the 30 that the boost lasts. The ad boost began 10 seconds later and
    // keeps its effect, so the two run on separate clocks.
    Pass(20 - DELTA);
    EXPECT_EQ(Trait(ETrait::IncomeAll), 3);
    Pass(DELTA);
    EXPECT_EQ(Trait(ETrait::IncomeAll), 1.5f);
    EXPECT_EQ(Trait(ETrait::RepairSpeedCommon), 2);
}

TEST_F(FastOffersTest, ATapIsIgnoredWhileAnotherOfferIsOpen)
{
    Start();
    StartOffering("gift");
    Open("ad_boost");
    // Both offers use different screens, but the open one blocks the tap, and the gift goes on
    // being offered.
    TapIcon("gift");
    WatchAd();
    EXPECT_TRUE(Get("ad_boost").IsActive());
    EXPECT_TRUE(Get("gift").IsOffering());
    EXPECT_EQ(Model().Ms, 0);
}

TEST_F(FastOffersTest, AnOfferWhoseScreenNeverAppearedIsOfferedAgainForTheTimeItHad)
{
    // Both rivals are sent without a frame, so they meet the tap in the same one and keep the
    // gift's screen from appearing.
    const std::function<void()> rivals[] = {
        [this] { Send<ScreenShowCmd>().Set<UiShopScreen>(true); },
        [this] { Send<ScreenHideCmd>().Set<UiFastOfferSimpleScreen>(); },
    };
    for (const auto& rival : rivals)
    {
        Start();
        StartOffering("gift");
        Pass(15);
        rival();
        TapIcon("gift");
        EXPECT_THAT(FrameEvents<FastOfferAppliedEv>(), IsEmpty());

        // 15 of the 20 seconds had passed before the failed opening; the offer gets the remaining
        // 5, not a new 20.
        Pass(5 - DELTA);
        EXPECT_TRUE(Get("gift").IsOffering());
        Pass(DELTA);
        EXPECT_FALSE(Get("gift").IsOffering());
        EXPECT_EQ(Model().Ms, 0);
    }
}

TEST_F(FastOffersTest, TheClosingOfOneOffersScreenDoesNotCancelTheNext)
{
    // The ad gift shares the closing screen, so it cannot open yet; the bundle can.
    for (const auto& [next, opens] : {std::pair("ad_gift", false), std::pair("bundle", true)})
    {
        SCOPED_TRACE(next);
        Start();
        StartOffering(next);
        Open("gift");
        // No frame follows here, so the gift's payout and closing are handled together with the
        // tap on the next offer.
        Send<FastOfferApplyCmd>().Set(Config("gift"), false);
        TapIcon(next);
        Frames(3);

        EXPECT_EQ(Model().Ms, 120);
        // If the next offer can open, it is applying with its screen up; otherwise it stays
        // offered and no screen is left.
        EXPECT_EQ(IsAnyScreenShown(), opens);
        EXPECT_EQ(Get(next).IsApplying(), opens);
        EXPECT_EQ(Get(next).IsOffering(), !opens);
    }
}

TEST_F(FastOffersTest, TheTimeoutOfTheScreensPreviousOfferDoesNotCloseTheNewOne)
{
    Start();
    Open("gift");
    Accept("gift");
    StartOffering("gift");
    // The second gift has one step left when the ad gift opens on the same screen. The gift then
    // runs out during the following second, which must not close a screen that now belongs to the
    // other offer.
    Pass(20 - DELTA);
    StartOffering("ad_gift");
    TapIcon("ad_gift");
    Pass(1);
    EXPECT_FALSE(Get("gift").IsOffering());
    EXPECT_TRUE(Get("ad_gift").IsApplying());
}

TEST_F(FastOffersTest, ARelocationEndsAnActiveBoost)
{
    Start(SaveAt({.Progress = 1, .Ms = 1e6f}));
    Open("boost");
    Accept("boost");
    // The product is 12 before the move. The factor 3 outlasts it, while the boost's 2 goes,
    // together with the other 2.
    ASSERT_EQ(Trait(ETrait::IncomeAll), 2 * 3 * 2);

    Send<AreaChangeCmd>();
    Frame();
    EXPECT_EQ(Trait(ETrait::IncomeAll), 3);
}

TEST_F(FastOffersTest, ARelocationDiscardsAnOfferThatIsOpeningOrOpen)
{
    for (const char* id : {"gift", "bundle", "orders", "boost", "ad_boost"})
    {
        // With 0 the relocation hits an offer that is still opening, with 1 an offer whose screen
        // is already up.
        for (const int framesOpen : {0, 1})
        {
            SCOPED_TRACE(testing::Message() << id << " after " << framesOpen);
            Start(SaveAt({.Progress = 1, .Ms = 1000}));
            StartOffering(id);
            TapIcon(id);
            Frames(framesOpen);
            // The newest order that exists before the move; for the orders offer it is one of the
            // options.
            const int lastOrderId = Model().Orders.NextOrderId - 1;

            // Sent without a frame, so the move and the acceptance from Accept are handled
            // together. The relocation uses up the money, so any Ms left at the end would be a
            // wrongly paid reward.
            Send<AreaChangeCmd>();
            Accept(id);
            WatchAd();
            // A screen that was already up may remain, but one that was still opening must not
            // appear.
            EXPECT_TRUE(framesOpen > 0 || !IsAnyScreenShown()) << "a screen opened without an offer";
            EXPECT_FALSE(Orders().IsValid(lastOrderId));
            EXPECT_THAT(Orders().ActiveOrdersIds(), IsEmpty());
            EXPECT_EQ(Model().Ms, 0);
        }
    }
}
}
}
