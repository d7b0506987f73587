/*
 * Checks how the ads manager lets one ad run at a time and reports its start, end and result. Most
 * tests use the built-in dummy provider, which works on game time, so Pass moves its ads along;
 * one test puts in a scripted provider and raises the events itself. Events holds what subscribers
 * heard and Lines what was logged, so the two can be compared in order.
 */
#include "modules/Ads/AdsManager.h"

#include "support/ModulesHost.h"

#include <gmock/gmock.h>

namespace TamrelModules
{
namespace
{
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

// Leaves IsProduction unset, so the dummy serves the formats when Init gets no provider. A
// rewarded ad then takes 1 second to load.
const AdsManagerConfig ALL_ON{
    .DummyProcessTimeSec = 1, .IsInterstitial = true, .IsAudioAd = true, .IsOfferWallAd = true, .IsRewarded = true};

// A network whose ads end as the test says.
struct ScriptedProvider final : RvIntAdProviderBase
{
    using RvIntAdProviderBase::InvokeEvInterstitialFinished;
    using RvIntAdProviderBase::InvokeEvPaid;
    using RvIntAdProviderBase::InvokeEvRewardedAdFinished;

    // Starts are accepted and then nothing more happens until the test raises one of the events
    // above.
    void Init() override {}
    bool TryStartShowRewarded() override { return true; }
    bool TryStopShowRewarded() override { return false; }
    bool TryShowInterstitialIfLoaded() override { return true; }
    bool TryStartShowInterstitial() override { return true; }
};

struct ShowingAds : testing::Test, Testing::ModulesHost
{
    AdsManager Manager{Loop};
    std::vector<std::string> Events;
    // The subscriptions come after Manager and Events, so they end before the things they use are
    // destroyed.
    Engine::Subscription Starts = Manager.EvAdBeforeStart.Subscribe(
        [this](EAdFormat format) { Events.push_back("start " + Engine::EnumName(format)); });
    // The error is appended directly: a success reads "end Rewarded", and a failure with "!" reads
    // "end Rewarded!".
    Engine::Subscription Ends = Manager.EvAdFinished.Subscribe(
        [this](EAdFormat format, const auto& error) { Events.push_back("end " + Engine::EnumName(format) + error); });
};

TEST_F(ShowingAds, ARewardedAdCanBeStoppedOnlyWhileItLoads)
{
    Manager.Init(ALL_ON);
    EXPECT_TRUE(Manager.TryStartRewarded());
    EXPECT_FALSE(Manager.TryStartRewarded());
    // Stops one frame short of the end of the load, the last moment at which the ad can still be
    // stopped.
    Pass(1 - FRAME);
    EXPECT_TRUE(Manager.TryStopRewarded());
    Pass(3);
    // The start event waits for the load to end, so a stopped ad sends neither a start nor an end,
    // and leaves no result.
    EXPECT_THAT(Events, IsEmpty());
    EXPECT_FALSE(Manager.IsRewardedResultReady());

    // Drops the lines of the stopped ad, so that the list below covers the second one alone.
    Lines.clear();
    EXPECT_TRUE(Manager.TryStartRewarded());
    Pass(1);
    EXPECT_FALSE(Manager.TryStopRewarded());
    Pass(0.5f);
    EXPECT_THAT(Events, ElementsAre("start Rewarded", "end Rewarded"));
    EXPECT_THAT(Lines, ElementsAre("Info Ads: Start show rewarded", "Info Ads: Ad before start event, format: Rewarded",
                                   "Dummy Ads: [Dummy] Audio ad canceled", "Dummy Ads: [Dummy] rewarded is loaded",
                                   "Verbose Ads: Rewarded can't be stopped", "Dummy Ads: [Dummy] rewarded is shown",
                                   "Info Ads: Rewarded finished with success"));

    // The result stays readable after the ad has ended, until it is reset.
    EXPECT_TRUE(Manager.IsRewardedSucceed());
    Manager.ResetRewardedResult();
    EXPECT_FALSE(Manager.IsRewardedResultReady());
}

TEST_F(ShowingAds, AnInterstitialKeepsOtherAdsOutForAsLongAsGameTimeHoldsIt)
{
    Manager.Init(ALL_ON);
    // With game time at a standstill the interstitial cannot end, however many frames pass, and it
    // keeps refusing the other ads.
    Clock.SetScale(0);
    EXPECT_TRUE(Manager.TryShowLoadedInterstitial());
    Pass(5);
    EXPECT_FALSE(Manager.TryStartRewarded());
    EXPECT_FALSE(Manager.TryStartShowInterstitial());
    EXPECT_FALSE(Manager.TryShowLoadedInterstitial());
    EXPECT_FALSE(Manager.TryPlayAudioAd());
    EXPECT_FALSE(Manager.IsAudioAdReady());

    Clock.SetScale(1);
    Pass(1);
    EXPECT_THAT(Events, ElementsAre("start Interstitial", "end Interstitial"));
    // The end of an interstitial that nobody started as a rewarded ad must not count as a reward.
    EXPECT_FALSE(Manager.IsRewardedResultReady());
    EXPECT_TRUE(Manager.TryPlayAudioAd());

    Lines.clear();
    // The offer wall cancels the audio ad that was started just above.
    Manager.ShowOfferWall();
    EXPECT_THAT(Lines, Contains("Dummy Ads: [Dummy] Audio ad canceled"));
}

TEST_F(ShowingAds, AnAdMayStartFromTheEndOfAnotherAndNoneOutlivesItsManager)
{
    {
        AdsManager manager(Loop);
        manager.Init(ALL_ON);
        // Starting from within the end event works only if the manager is already free when it
        // sends it. Each rewarded ad that ends starts the next one, so the chain would go on
        // without end.
        const auto again = manager.EvAdFinished.Subscribe([&](auto&&...) { manager.TryStartRewarded(); });
        manager.TryStartShowInterstitial();
        // The manager is destroyed when the third rewarded ad has loaded but not finished. The 5
        // seconds after that would be enough for it to finish, so a count of two shows that it
        // ended with its manager.
        Pass(5.25f);
    }
    Pass(5);
    EXPECT_THAT(Lines, Contains("Dummy Ads: [Dummy] rewarded is loaded").Times(3));
    EXPECT_THAT(Lines, Contains("Info Ads: Rewarded finished with success").Times(2));
}

TEST_F(ShowingAds, FailuresPaymentsAndRewardedInterstitialsComeThrough)
{
    auto owned = std::make_unique<ScriptedProvider>();
    // The manager takes ownership below, so this reference is valid only as long as the manager
    // keeps the provider.
    ScriptedProvider& provider = *owned;
    Manager.Init(ALL_ON, std::move(owned));
    const auto paid = Manager.EvPaid.Subscribe([&](const AdInfoPaid& info) { Events.push_back(info.Network); });

    Manager.TryStartRewarded();
    provider.InvokeEvRewardedAdFinished(false, "!");
    EXPECT_TRUE(Manager.IsRewardedResultReady());
    EXPECT_FALSE(Manager.IsRewardedSucceed());
    EXPECT_EQ(Manager.GetErrorMsg(), "!");

    // The earlier failure was not reset, and must not block a new ad.
    EXPECT_TRUE(Manager.TryStartRewarded());
    provider.InvokeEvPaid({.Network = "net"});
    // An interstitial that ends while a rewarded ad is awaited settles that ad as a success,
    // though the event still names the interstitial. The next start shows that the manager is free
    // again.
    provider.InvokeEvInterstitialFinished(true, "");
    EXPECT_TRUE(Manager.IsRewardedSucceed());
    EXPECT_TRUE(Manager.TryStartRewarded());
    EXPECT_THAT(Events, ElementsAre("end Rewarded!", "net", "end Interstitial"));
}

TEST_F(ShowingAds, FormatsThatAreOffOrHaveNoRealProviderAreRefused)
{
    // With the formats left off, a call throws instead of returning false. In the last two cases
    // Init itself throws, because production has no provider for these formats.
    Manager.Init({.IsProduction = true});
    const std::pair<std::function<void()>, const char*> cases[]{
        {[&] { Manager.TryStartRewarded(); }, "Rewarded ads are disabled"},
        {[&] { Manager.TryStopRewarded(); }, "Rewarded ads are disabled"},
        {[&] { Manager.TryShowLoadedInterstitial(); }, "Interstitial ads are disabled"},
        {[&] { Manager.SetAudioAdPause(true); }, "Audio ads are disabled"},
        {[&] { Manager.PopOfferWallReward(); }, "OfferWall ads are disabled"},
        {[&] { AdsManager(Loop).Init({.IsProduction = true, .IsAudioAd = true}); },
         "Production Audio ads enabled when there is no appropriate provider"},
        {[&] { AdsManager(Loop).Init({.IsProduction = true, .IsOfferWallAd = true}); },
         "Production OfferWall ads enabled when there is no appropriate provider"}};
    for (const auto& [call, message] : cases)
        EXPECT_THAT(call, testing::ThrowsMessage<std::logic_error>(testing::StrEq(message)));
}
}
}
