/*
 * Drives the analytics front through fake DTD, Firebase and Adjust services and compares what each
 * one recorded, along with the log lines, to exact strings. A test calls Init on a manager, logs
 * events or properties, and then reads the calls. Firebase needs one more step: until
 * EndFirebaseCheck answers its dependency check, events and custom properties stay buffered in the
 * back ends. Preferences and the fakes belong to the host and outlive a manager, so a test that
 * builds several managers in a row plays several starts of the game.
 */
#include "modules/Analytics/AnalyticsAdjustBase.h"
#include "modules/Analytics/AnalyticsManagerBase.h"
#include "modules/Analytics/Firebase/Marketing/AnalyticsFirebaseMarketingBase.h"
#include "support/ModulesHost.h"

#include <gmock/gmock.h>

#include <thread>

namespace TamrelModules
{
namespace
{
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::StartsWith;

// Opens the base's event record and its dispatch to the tests, and gives the problem events the
// short names that the expected strings use.
struct Front final : AnalyticsManagerBase
{
    using AnalyticsManagerBase::_dto;
    using AnalyticsManagerBase::AnalyticsManagerBase;
    using AnalyticsManagerBase::SendDtoToProviders;

    std::string_view EventNameWarning() const override { return "warn"; }
    std::string_view EventNameError() const override { return "err"; }

    // One parameter of each kind, in a fixed order, so that a provider's formatting of all four
    // shows in one line. StartNew drops the previous event's parameters but keeps the persistent
    // ones, which then come first.
    void SendEveryKind()
    {
        _dto.StartNew("all");
        _dto.AddParam("i", 7);
        _dto.AddParam("f", 1.5f);
        _dto.AddParam("b", true);
        _dto.AddParam("s", "text");
        SendDtoToProviders();
    }
};

// Derived events extend these names: the milestone test expects paid_1 from paid, and seen_count10
// and seen_count20 from seen.
struct MarketingBackEnd final : AnalyticsFirebaseMarketingBase
{
    using AnalyticsFirebaseMarketingBase::AnalyticsFirebaseMarketingBase;

    std::string EventAdPaidFirst() const override { return "first"; }
    std::string EventAdPaid() const override { return "paid"; }
    std::string EventAdImpressionCount() const override { return "seen"; }
};

// The attribution test just raises this back end's event, so no expectation depends on the two
// tokens.
struct Attribution final : AnalyticsAdjustBase
{
    std::string EventTokenAdPaidFirst() const override { return "first"; }
    std::string EventTokenAdPaid() const override { return "paid"; }
};

// The revenue of 0.25 is exact in binary, so it can be compared as text. Max is reported to
// Firebase as AppLovin.
const AdInfoPaid IMPRESSION{"unit", "net", "shop", 0.25, AdInfoPaid::EPlatform::Max, EAdFormat::Rewarded};

// The host is a base, so Preferences exists before Marketing takes it. Manager is declared after
// Marketing and therefore destroyed first, while the back end that Init gave it is still alive.
struct Reporting : testing::Test, Testing::ModulesHost
{
    // Leaves an empty list behind, so the next expectation sees just the calls made since.
    std::vector<std::string> TakeFirebaseCalls() { return std::exchange(Firebase.Calls, {}); }

    // Answers the dependency check from another thread, as an SDK may. The join makes sure that
    // the answer has been given before the step in which the game's loop can act on it.
    void EndFirebaseCheck(EDependencyStatus status = EDependencyStatus::Available)
    {
        std::thread(Firebase.AnswerCheck, status).join();
        Step();
    }

    // The user properties that one start of this version sets.
    std::vector<std::string> StartWithFirebase(const char* version, bool isTester = false)
    {
        // The properties are set within Init, before the check is answered, so a manager that dies
        // at the end of this statement is enough. What it stored in Preferences remains for the
        // next start.
        Front(ForAnalytics(version)).Init({.IsTester = isTester, .IsFirebaseGameEventsOn = true});
        std::erase(Firebase.Calls, "check");
        return TakeFirebaseCalls();
    }

    MarketingBackEnd Marketing{Preferences};
    Front Manager{ForAnalytics()};
};

TEST_F(Reporting, TheRecordGrowsAndKeepsItsPersistentParameters)
{
    AnalyticsEventDto dto;
    for (int i = 0; i < 32; ++i)
    {
        // The arrays double as soon as they are full, not when the next parameter arrives: the
        // 16th call leaves 32 places, and the 32nd leaves 64.
        EXPECT_EQ(dto.ParamsStrings.size(), i < 16 ? 16u : 32u);
        dto.AddParam("n", i);
        // Parameters 0 and 1 become persistent here, and the later growth must not lose them.
        if (i == 1)
            dto.MakeCurrParamsPersistent();
    }
    EXPECT_EQ(dto.ParamsStrings.size(), 64u);
    // Index 15 was the last place before the first growth, so this shows that the values are
    // carried over.
    EXPECT_EQ(dto.ParamValue(15), AnalyticsValue(15));

    // Each call starts a new event on the same record, which leaves the two persistent parameters
    // plus "last". That is why three are counted below.
    const auto hashWith = [&](const char* name, AnalyticsValue value) {
        dto.StartNew(name);
        dto.AddParam("last", value);
        return dto.GetHash();
    };
    // The hash repeats for equal content and changes with the name. It also tells the number 5
    // from the text "5".
    EXPECT_EQ(hashWith("a", 5), hashWith("a", 5));
    EXPECT_NE(hashWith("a", 5), hashWith("b", 5));
    EXPECT_NE(hashWith("a", 5), hashWith("a", "5"));
    EXPECT_EQ(dto.ParamsCount(), 3u);

    // A type that the hash does not know must throw instead of being skipped.
    dto.ParamsTypes[0] = static_cast<AnalyticsEventDto::EParamType>(4);
    EXPECT_THROW(dto.GetHash(), std::out_of_range);
}

TEST_F(Reporting, EventsReachTheProvidersInOrderWithPersistentParametersFirst)
{
    // The order of the lines below is the order of the providers: DTD, Firebase, then the dummy,
    // whatever the order of the parameters in the event.
    Manager.Init({.IsDummyOn = true, .IsDtdOn = true, .IsFirebaseGameEventsOn = true});
    // Taking the lines also empties the log, so the full comparison below starts after the set-up.
    EXPECT_EQ(TakeLines().back(), "Dummy Analytics: Dummy initialized");
    Manager._dto.AddParam("ver", "1.0");
    // Without this, the StartNew inside SendEveryKind would drop "ver".
    Manager._dto.MakeCurrParamsPersistent();
    Manager.SendEveryKind();
    Manager.SetCustomProperty("rich", false);

    EXPECT_THAT(Dtd.Events, ElementsAre("all ver=1.0 i=7 f=1.5 b=true s=text"));
    // The Firebase check is unanswered here, so its lines speak of caching where DTD's speak of
    // sending. The log writes flags as True and False, the DTD event as true.
    EXPECT_THAT(Lines, ElementsAre("Verbose Analytics: [DTD] Send event: all",
                                   "Verbose Analytics: [Firebase Game] Cache event: all",
                                   "Dummy Analytics: [Dummy] Event all\nver: 1.0\ni: 7\nf: 1.5\nb: True\ns: text",
                                   "Verbose Analytics: [DTD] Set prop: rich, False",
                                   "Verbose Analytics: [Firebase Game] Prop has been cached: rich, False",
                                   "Dummy Analytics: [Dummy] Prop rich:False"));
}

TEST_F(Reporting, WithNoProviderEventsAreOnlyCounted)
{
    // The two events and the paid impression make three, and the warning adds nothing. The first
    // event comes before Init and is counted too.
    Manager.SendEveryKind();
    Manager.Init({});
    Manager.SendEveryKind();
    Manager.LogAdPaid(IMPRESSION);
    Manager.LogWarning("tag", "not counted");
    EXPECT_EQ(Manager.CreatedEventsCount, 3);
    // Sending the buffer resets the count even when there is no provider to send to.
    Manager.SendBufferedEvents();
    EXPECT_EQ(Manager.CreatedEventsCount, 0);

    EXPECT_THAT(Lines, IsEmpty());
    EXPECT_THAT(Dtd.Calls, IsEmpty());
    // Switching Adjust on without passing its back end is refused at once.
    EXPECT_THROW(Manager.Init({.IsAdjustOn = true}), std::invalid_argument);
}

TEST_F(Reporting, DtdIsSetUpAndGetsStepsAndOnlyForeignImpressions)
{
    Manager.Init({.IsTester = true, .IsDtdOn = true, .DtdLogLevel = ELogLevel::Verbose, .DtdAppKey = "secret"});
    // The three calls are recorded in turn as steps -1, -2 and 5: the first step and the last have
    // codes of their own, and other steps keep their number.
    Manager.LogOnBoarding(0, true);
    Manager.LogOnBoarding(5, true);
    Manager.LogOnBoarding(5, false);
    // The two impressions differ in their platform alone, and the expected calls hold one
    // impression line, so one of them must be held back.
    AdInfoPaid impression = IMPRESSION;
    Manager.LogAdPaid(impression);
    impression.Platform = AdInfoPaid::EPlatform::PlayOn;
    Manager.LogAdPaid(impression);
    Manager._dto.StartNew("bare");
    Manager.SendDtoToProviders();
    Manager.SendBufferedEvents();

    EXPECT_THAT(Dtd.Calls,
                ElementsAre("init secret Debug tracking", "tester", "level Debug", "tutorial -1", "tutorial -2",
                            "tutorial 5", "impression net 0.250000 shop unit", "bare", "flush"));
    // Neither the app key nor the event without parameters may appear in the log, even at the
    // verbose level.
    EXPECT_THAT(Lines, testing::Each(testing::Not(testing::AnyOf(HasSubstr("secret"), HasSubstr("bare")))));
}

TEST_F(Reporting, TheUserIdComesWhenTheServiceAnswersEvenTooLate)
{
    // This manager is gone at the end of the line, but the callback that it gave to the service is
    // still there.
    Front(ForAnalytics()).Init({.IsDtdOn = true});
    // A copy, taken now because the next Init puts its own callback in the same place.
    const auto answerTheDead = Dtd.AnswerUserId;
    Manager.Init({.IsDtdOn = true});
    // The late answer must neither touch the dead manager nor give its id to the new one.
    answerTheDead("stale");
    EXPECT_EQ(Manager.GetDtdUserId(), std::nullopt);
    Dtd.AnswerUserId("42");
    EXPECT_EQ(Manager.GetDtdUserId(), "42");
}

TEST_F(Reporting, AProblemsShortTextIsCutBetweenCharacters)
{
    Manager.Init({.IsDtdOn = true});
    // The last letter takes two bytes in UTF-8, so this text has 100 characters but 101 bytes. A
    // cut after 100 bytes would split that letter, while a cut after 100 characters keeps it
    // whole.
    const std::string hundred = std::string(99, 'a') + "я";
    Manager.LogError("Van", hundred + "я");
    Manager.LogWarning("Van", "brief");
    EXPECT_THAT(Dtd.Events, ElementsAre("err tag=Van msg2=" + hundred + "я msg2_short=" + hundred,
                                        "warn tag=Van msg2=brief msg2_short=brief"));
}

TEST_F(Reporting, FirebaseBackEndsBufferUntilTheSdkThatTheyShareIsReady)
{
    Manager.Init({.IsFirebaseMarketingOn = true, .IsFirebaseGameEventsOn = true, .FirebaseMarketing = &Marketing});
    // Both Firebase back ends are on, yet the dependency check is made once, since they share it.
    EXPECT_THAT(TakeFirebaseCalls(), Contains("check").Times(1));
    Manager.SetCustomProperty("z", 1);
    Manager.SetCustomProperty("a", true);
    Manager.SendCustomFirebaseEvent("promo");
    Manager.SendEveryKind();
    Manager.LogOnBoarding(3, false);
    // Replaces the buffered value of "z" but not its place, so z=2.5 is still sent before "a".
    Manager.SetCustomProperty("z", 2.5f);
    // Time alone must not release the buffers.
    Pass(1);
    EXPECT_THAT(Firebase.Calls, IsEmpty());

    EndFirebaseCheck();
    // After "enable" come the game events, then each property once, and the marketing event last,
    // although it was logged before the game events. The order holds within a back end, not
    // between them.
    EXPECT_THAT(TakeFirebaseCalls(), ElementsAre("enable", "all i=7 f=1.5 b=true s=text", "on_board step=3",
                                                 "property z=2.5", "property a=true", "promo"));
    Manager.LogAdPaid(IMPRESSION);
    // One impression reaches both back ends: ad_paid comes from the game events, paid and first
    // from marketing.
    EXPECT_THAT(Firebase.Calls, ElementsAre("ad_paid network=net id=unit placement=shop usd_revenue=0.25",
                                            "paid ad_platform=AppLovin ad_source=net ad_unit_name=unit "
                                            "ad_format=Rewarded placement=shop value=0.25 currency=USD",
                                            "first"));
}

TEST_F(Reporting, AFirebaseEventSendsOnlyItsCountedParametersAndNoneOfAnUnknownType)
{
    std::vector<Param> args(2);
    args[0].Set("step", 3);
    // Type 3 is unknown to the event, but with a count of 1 this second parameter is not looked
    // at.
    args[1].Type = static_cast<Param::EParamType>(3);
    EventDataFirebase event;
    event.SetData("counted", args, 1);
    event.ReportEvent(Firebase);

    // A count beyond the list is refused when the data is set, whereas an unknown type is found
    // when the event is reported. The broken event then leaves no trace in the calls.
    EXPECT_THROW(event.SetData("short", args, 3), std::out_of_range);
    event.SetData("broken", args, 2);
    EXPECT_THROW(event.ReportEvent(Firebase), std::out_of_range);
    EXPECT_THAT(Firebase.Calls, ElementsAre("counted step=3"));
}

TEST_F(Reporting, NothingReachesFirebaseAfterAFailedCheckOrAfterTheManagersEnd)
{
    // This start stores the install dates and the version, so the next Init has no property to set
    // and "check" is the single call expected at the end.
    StartWithFirebase("1.0");
    // Answers the check of a manager that no longer exists, so not even "enable" may follow.
    EndFirebaseCheck();
    Manager.Init({.IsFirebaseGameEventsOn = true});
    EndFirebaseCheck(EDependencyStatus::Unavailable);
    EXPECT_EQ(Lines.back(),
              "Error Analytics: [Firebase Initializer] Could not resolve all Firebase dependencies: Unavailable");
    Manager.SendEveryKind();
    EXPECT_THAT(Firebase.Calls, ElementsAre("check"));
}

TEST_F(Reporting, ImpressionMilestonesCountAcrossStartsAndATesterSendsNone)
{
    // One whole start of the game. The impressions are logged before the check is answered, so
    // they also pass through the buffer. A tester's start makes no check, so there is none to
    // answer.
    const auto runWith = [&](bool isTester, int impressions) {
        MarketingBackEnd marketing(Preferences);
        Front manager(ForAnalytics());
        manager.Init({.IsTester = isTester,
                      .IsFirebaseMarketingOn = true,
                      .FirebaseMarketing = &marketing,
                      .IsFirebaseSendDuplicates = true});
        for (int i = 0; i < impressions; ++i)
            manager.LogAdPaid(IMPRESSION);
        if (!isTester)
            EndFirebaseCheck();
        return TakeFirebaseCalls();
    };
    // The tester's nine impressions are not sent but are still counted in Preferences, so the
    // user's first one below is the tenth. It reaches seen_count10 and does not send "first"
    // again.
    EXPECT_THAT(runWith(true, 9), IsEmpty());
    EXPECT_THAT(Lines, Contains("Verbose Analytics: [Firebase Marketing]  [Tester] Report event: first").Times(1));
    EXPECT_THAT(runWith(false, 1),
                ElementsAre("check", "enable", StartsWith("paid "), StartsWith("paid_1 "), "seen_count10"));

    // These are impressions 11 to 31. The 20th sends a milestone, while the 30th sends none. The
    // paid events, which come with each impression, are filtered out first.
    auto calls = runWith(false, 21);
    std::erase_if(calls, [](const std::string& call) { return call.starts_with("paid"); });
    EXPECT_THAT(calls, ElementsAre("check", "enable", "seen_count20"));
}

TEST_F(Reporting, InstallAndUpdateDatesAreSetOnlyWhenTheyChange)
{
    // One day plus 1 h, 2 min and 3.5 s, in milliseconds. The expected text drops the half second.
    Device.Clock += std::chrono::milliseconds(86'400'000 + 3'723'500);
    const std::string now = "=1970-01-02T01:02:03Z";
    EXPECT_THAT(StartWithFirebase("1.0"),
                ElementsAre("property first_install_date" + now, "property last_install_date" + now,
                            "property first_game_version=1.0", "property current_game_version=1.0",
                            "property last_update_date" + now));
    // The same version again leaves the dates and versions as they are, and just the tester mark
    // is new.
    EXPECT_THAT(StartWithFirebase("1.0", true), ElementsAre("property is_tester=true"));
    EXPECT_THAT(StartWithFirebase("1.1"),
                ElementsAre("property current_game_version=1.1", "property last_update_date" + now));
}

TEST(FirstInstall, AnUpdatedForeignOrUnreadablePackageIsNotOne)
{
    // Each entry breaks one condition of a first install: no update since the install, an Android
    // device, and a package that can be read.
    const std::pair<void (*)(Testing::FakeDevice&), const char*> cases[]{
        {[](auto& device) { device.Package->LastUpdate += std::chrono::seconds(1); }, "Verbose Analytics: updated: "},
        {[](auto& device) { device.Kind = Engine::EPlatform::IPhone; }, "Error Analytics: OS is no Android"},
        {[](auto& device) { device.Package.reset(); }, "Error Analytics: "}};
    for (const auto& [prepare, line] : cases)
    {
        // A new host for each case, because values stored by one case would hide the properties of
        // the next.
        Testing::ModulesHost host;
        prepare(host.Device);
        Front(host.ForAnalytics()).Init({.IsFirebaseGameEventsOn = true});
        EXPECT_THAT(host.Lines, Contains(StartsWith(line)));
        // The two properties about the first install are missing, and the others are still set.
        EXPECT_THAT(host.Firebase.Calls,
                    ElementsAre(StartsWith("property last_install_date"), "property current_game_version=1.0",
                                StartsWith("property last_update_date"), "check"));
    }
}

TEST_F(Reporting, AttributionBecomesFirebaseUserProperties)
{
    Attribution attribution;
    Manager.Init({.IsAdjustOn = true, .IsFirebaseGameEventsOn = true, .Adjust = &attribution});
    EndFirebaseCheck();
    // Drops the install properties and the start of Firebase, so that just the attribution is
    // compared.
    Firebase.Calls.clear();
    // The empty campaign is expected as "none", both in the property and in the log.
    attribution.EvAttributionChanged.Raise("organic", "");

    EXPECT_THAT(Firebase.Calls, ElementsAre("property adjust_network=organic", "property adjust_campaign=none"));
    EXPECT_THAT(Lines, Contains("Info Analytics: adjust network: organic, campaign: none"));
}
}
}
