/*
 * Runs whole games through launch, consent, background, quit and restart, and checks what is
 * reported, saved and shown. The harness keeps its services, device, settings and folder between
 * runs, so a test can change one of them and start again to see the effect. Several tests depend
 * on exact timing, such as a reward that is due but not yet credited. The last test needs no game
 * and loads damaged settings files directly.
 */
#include "Game/Features/FastOffers/FastOffersService.h"
#include "Game/Features/Orders/OrdersCommands.h"
#include "Game/Globals/Debugging/BugCatcher.h"
#include "Game/Startup/LangSetup.h"
#include "engine/storage/Files.h"
#include "modules/Cultures/CulturesManager.h"
#include "support/GameHarness.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>

namespace Game
{
namespace
{
using namespace Testing;
using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::StartsWith;

struct StartUp : testing::Test, GameHarness
{
    // The game does not start by itself, which lets a test change settings and service answers
    // first.
    StartUp() : GameHarness({.StartsAtOnce = false}) { Settings.ModulesSettings.IsAnalyticsProduction = true; }

    // The analytics events since the last call, without the two versions that each of them must carry.
    std::vector<std::string> TakeEvents()
    {
        const std::string versions = " event_game_ver=9.9 event_balance_ver=1";
        std::vector<std::string> events = std::exchange(Services.Dtd.Events, {});
        // Also a check: if the versions are missing, find returns npos and erase throws, which
        // fails the test.
        for (std::string& event : events)
            event.erase(event.find(versions), versions.size());
        return events;
    }

    std::string Read(const std::string& name) const { return Engine::ReadFile(Folder / name, 1 << 20); }

    void LaunchToConsent()
    {
        Launch();
        WaitUntil([this] { return TryFind(Root(), "Accept") != nullptr; });
    }

    void Throw(const char* message)
    {
        AllowsFailures = true;
        // Throwing inside Guard sends the exception down the log's own path instead of ending the
        // test.
        Facilities().Log.Guard([message] { throw std::runtime_error(message); });
    }

    // Stops in the frame in which the order is gone and its reward is not yet credited.
    float FinishARepair()
    {
        // A copy, because the order leaves the lists before its reward is read at the end.
        const ModelOrder order = Model().Orders.PendedOrders.front();
        Send<OrderTakeCmd>().Set(order.Id);
        Step();
        Send<OrderRepairStartCmd>().Set(order.Id, false);
        WaitUntil([this] { return Model().Orders.ActiveOrders.empty(); });
        return order.RewardMs;
    }
};

TEST_F(StartUp, ReportsAFirstStartALaterStartAndALostSave)
{
    const std::string gameUpdate = "game_version_update previous_version=unknown updated_version=9.9";
    const std::string balanceUpdate = "game_balance_update previous_version=unknown updated_version=1";
    Start();
    EXPECT_THAT(TakeEvents(), ElementsAre("game action=firstlaunch", "game action=launch", gameUpdate, balanceUpdate));
    EXPECT_EQ(Services.Social.InitCount, 1);

    // The trip to the background gives the first pause and the resume, and the restart gives the
    // second pause and the launch. With the save in place there is no first launch and no version
    // update.
    Runtime().GoToBackground();
    Runtime().ReturnToForeground();
    Restart();
    EXPECT_THAT(TakeEvents(),
                ElementsAre("game action=pause", "game action=resume", "game action=pause", "game action=launch"));

    Quit();
    // Discards the events of the quit, so that the next list holds only those of the start.
    TakeEvents();
    // Without its save the game starts as if for the first time, but must also report the loss to
    // analytics and to the crash reporter.
    std::filesystem::remove(Folder / "saves/save.bdt");
    Start();
    EXPECT_THAT(TakeEvents(), ElementsAre("game action=firstlaunch", "game action=launch", gameUpdate, balanceUpdate,
                                          "saves_lost reason=MainFailedBackupFailed"));
    EXPECT_THAT(Services.Dtd.Calls, Contains("property saves_lost=true"));
    EXPECT_THAT(Services.CrashReporter.NonFatals, ElementsAre(StartsWith("[Saves] load; MainFailedBackupFailed")));
    EXPECT_THAT(Services.Http.Requests, IsEmpty());
}

TEST_F(StartUp, TheDetectionsReachTheirEndpointsAndTheCrashKeysAreSet)
{
    Settings.Endpoints = {.CountryLookup = "https://country.test", .TesterCheck = "https://tester.test"};
    Services.Http.AnswerAll(200, "1");
    Start();
    EXPECT_EQ(Services.Http.Requests.size(), 2u);
    EXPECT_TRUE(Ctx().IsTester());
    EXPECT_THAT(Services.Dtd.Calls, Contains("tester"));
    EXPECT_THAT(Services.CrashReporter.Lines, Contains("[Info][TesterDetection] Status: Tester"));

    auto& keys = Services.CrashReporter.Keys;
    EXPECT_EQ(keys.at("game_lang"), "en");
    // The user id arrives only after the start, so the key has to be filled in later.
    Services.Dtd.AnswerUserId("user-1");
    Wait(0.2f);
    EXPECT_EQ(keys.at("dtd_id"), "user-1");

    Restart();
    // No id is answered after this restart. The old key is still there after 9 seconds and gives
    // way to undef by 12.
    Wait(9);
    EXPECT_EQ(keys.at("dtd_id"), "user-1");
    Wait(3);
    EXPECT_EQ(keys.at("dtd_id"), "undef");
}

TEST(Language, IsTheDevicesWhenAllowedAndAvailableAndIsThenKept)
{
    // A row holds the device's language and region, the language expected and a line the log must
    // contain. For India the log speaks of Hindi, yet the language stays English.
    const struct
    {
        const char* Lang;
        const char* Region;
        const char* Chosen;
        const char* Logged;
    } cases[] = {
        {"ru", "ru", "ru", "lang ru set"},
        {"en", "gb", "en", "lang en already set"},
        {"de", "de", "en", "lang de is not allowed"},
        {"pt", "in", "en", "force hindi for India"},
        {"fr", "fr", "en", "lang fr not found, fallback to en"},
    };
    for (const auto& [lang, region, chosen, logged] : cases)
    {
        GameHarness game({.Language = lang, .StartsAtOnce = false});
        game.Device.RegionCode = region;
        // Allowed but without a locale, so that the fr row gets past the allowed list and reaches
        // the fallback.
        game.Settings.AllowedLangs.emplace_back("fr");
        game.Start();
        EXPECT_THAT(game.Output.str(), HasSubstr(logged));

        // The device now asks for another language, but the choice of the first start must hold.
        game.Device.LanguageCode = "pt";
        game.Restart();
        EXPECT_EQ(game.Facilities().Localization.Selected().Code, chosen) << lang;
    }
}

TEST_F(StartUp, WithoutAnEnglishLocaleTheChoiceFailsInsteadOfRecursing)
{
    Start();
    Engine::Localization onlyPortuguese({{"pt-BR"}}, Facilities().Log);
    LangSetup setup(onlyPortuguese, {});
    setup.SetLocale(Ctx().CulturesManager(), "pt");
    EXPECT_EQ(Ctx().CulturesManager().Lang(), "pt");
    // German falls back to English, which this localization lacks, so the fallback has to end in
    // an exception.
    EXPECT_THROW(setup.SetLocale(Ctx().CulturesManager(), "de"), std::runtime_error);
}

TEST_F(StartUp, AQuitDuringTheSplashNeitherReportsNorSaves)
{
    LaunchToConsent();
    Tap("Policy");
    EXPECT_THAT(Device.OpenedLinks, ElementsAre(SPANNER_ASSETS_DIR "/legal/privacy.html"));
    // Consent was never given, so there must be no events and no save, though the log is still
    // written.
    Quit();
    EXPECT_THAT(TakeEvents(), IsEmpty());
    EXPECT_FALSE(std::filesystem::exists(Folder / "saves/save.bdt"));
    EXPECT_THAT(Read("logs.txt"), HasSubstr("lang en already set"));
}

TEST_F(StartUp, WithSavesOffARealSaveIsNeitherReadNorOverwritten)
{
    Start();
    SetMoney(77);
    Quit();
    const std::string save = Read("saves/save.bdt");

    Settings.GameSettings.IsSavesOn = false;
    Start();
    // Zero instead of 77 shows that the save was not read; the comparison below shows that it was
    // not written.
    EXPECT_EQ(Model().Ms, 0);
    Quit();
    EXPECT_EQ(Read("saves/save.bdt"), save);
}

TEST_F(StartUp, ASaveThatFailedInTheBackgroundIsTriedAgainAtTheQuit)
{
    Start();
    SetMoney(77);
    // A folder with the name of the temporary file makes the save fail.
    const std::string obstacle = Folder / "saves/save.bdt.tmp";
    std::filesystem::create_directories(obstacle);
    Runtime().GoToBackground();
    ASSERT_THAT(Output.str(), HasSubstr("save main; fail"));

    std::filesystem::remove(obstacle);
    // The quit within the restart saves again, now that the folder is gone.
    Restart();
    EXPECT_EQ(Model().Ms, 77);
}

TEST_F(StartUp, ARewardOrderedJustBeforeTheBackgroundIsSavedAndCreditedOnce)
{
    Start();
    const float reward = FinishARepair();
    // The order is gone and its reward still due, which is the moment the background save has to
    // cope with.
    ASSERT_EQ(Model().Ms, 0);
    const float secsBeforeNextOrder = Model().Orders.SecsBeforeNextOrder;
    Runtime().GoToBackground();
    // Saving must not let game time pass, so the countdown stays exactly equal.
    EXPECT_EQ(Model().Orders.SecsBeforeNextOrder, secsBeforeNextOrder);

    Runtime().ReturnToForeground();
    Step(5);
    // An amount of twice the reward would mean that it was credited both by the save and by the
    // frames that follow.
    EXPECT_EQ(Model().Ms, reward);

    // Starting anew without a quit leaves only what the background saved.
    Start();
    EXPECT_EQ(Model().Ms, reward);
}

TEST_F(StartUp, TheCrashScreenShowsOnlyTheFirstExceptionAndTheFrozenGameIsStillSaved)
{
    Start();
    SetMoney(77);
    // Leaves a reward due when the crash comes. It stays uncredited, as the 77 after the restart
    // shows.
    FinishARepair();
    AllowsFailures = true;
    // A logged error alone must not open the crash screen.
    Facilities().Log.Error("only an error");
    EXPECT_EQ(TryFind(Root(), "CrashScreen"), nullptr);

    Throw("first <allcaps>");
    Throw("second");
    // The tag in the message has to appear as plain text, and the second exception must not
    // replace the first.
    EXPECT_THAT(TextsOf(Find(Root(), "CrashScreen")),
                ElementsAre(BugCatcher::TEXT_INFO, StartsWith("first <allcaps>\n  at ")));
    EXPECT_EQ(Facilities().Time.Scale(), 0);
    EXPECT_THAT(Services.CrashReporter.Fatals, Contains("first <allcaps>"));

    Step(5);
    Restart();
    EXPECT_EQ(Model().Ms, 77);
    EXPECT_THAT(Read("logs.txt"), AllOf(HasSubstr("first <allcaps>"), Not(HasSubstr("second"))));
}

// The time keys need no game, only a game that has not crashed.
TEST_F(StartUp, TheQaKeysActOnlyInQaAndOnlyUntilTheCrashScreenShows)
{
    const auto press = [this](Engine::EKey key) {
        // A queued key takes effect in a frame, so each press steps one.
        Facilities().Input.QueueKey(key);
        Step();
    };
    Settings.GameSettings.IsQA = true;
    LaunchToConsent();
    // No game runs behind the consent screen yet, so M and F must do no harm there, while the time
    // keys already work.
    press(Engine::EKey::M);
    press(Engine::EKey::F);
    press(Engine::EKey::Alpha5);
    EXPECT_EQ(Facilities().Time.Scale(), 5);
    press(Engine::EKey::Alpha1);
    EXPECT_EQ(Facilities().Time.Scale(), 1);

    Tap("Accept");
    Wait(1);
    press(Engine::EKey::M);
    press(Engine::EKey::M);
    EXPECT_EQ(Model().Ms, 1000);
    EXPECT_EQ(Model().Mh, 200);
    press(Engine::EKey::F);
    // The tolerance allows for the frame that the press itself takes.
    EXPECT_NEAR(Service<FastOffersService>().SecsBeforeNextOffer(), 0.1f, 0.02f);
    press(Engine::EKey::Alpha5);
    EXPECT_EQ(Facilities().Time.Scale(), 5);

    Throw("broken");
    // Read after the crash has stopped time, so that exact equality can be expected below.
    const float secsBeforeOffer = Service<FastOffersService>().SecsBeforeNextOffer();
    for (const Engine::EKey key : {Engine::EKey::M, Engine::EKey::F, Engine::EKey::Alpha1, Engine::EKey::Alpha5})
        press(key);
    EXPECT_EQ(Model().Ms, 1000);
    EXPECT_EQ(Model().Mh, 200);
    EXPECT_EQ(Service<FastOffersService>().SecsBeforeNextOffer(), secsBeforeOffer);
    EXPECT_EQ(Facilities().Time.Scale(), 0);

    Settings.GameSettings.IsQA = false;
    Restart();
    press(Engine::EKey::M);
    // The 1000 comes from the save, and M adds nothing to it with QA off.
    EXPECT_EQ(Model().Ms, 1000);
}

TEST(Settings, AFaultIsRefusedWithItsFileAndField)
{
    const std::string shipped = Engine::ReadFile(SPANNER_ASSETS_DIR "/settings.json", 1 << 20);
    // A row holds a piece of the shipped settings, its faulty replacement and a part of the
    // expected message. The piece must occur in the shipped file, or replace throws. The third row
    // puts a minus before the number, which makes the interval negative.
    const std::array<std::string, 3> cases[] = {
        {R"("IsQA": false)", R"("IsQA": 0)", "settings.json: GameSettings.IsQA: "},
        {R"("MinimalLogType": "Info")", R"("MinimalLogType": "Loud")", "MinimalLogType: must be one of Verbose"},
        {R"(Interval": )", R"(Interval": -)", "WriteIntoFileInterval: must not be negative"},
        {"legal/terms.html", "legal/gone.html", "UrlTerms: there is no document"},
    };
    for (const auto& [good, bad, message] : cases)
    {
        const TempFolder assets;
        // Each case damages a fresh copy, so it has a single fault. The temporary stream closes at
        // the end of the statement, so the file is complete before it is loaded.
        std::ofstream(assets / "settings.json") << std::string(shipped).replace(shipped.find(good), good.size(), bad);
        EXPECT_THAT([&] { LoadSettings(assets.Path()); }, testing::ThrowsMessage<ContentError>(HasSubstr(message)));
    }
}
}
}
