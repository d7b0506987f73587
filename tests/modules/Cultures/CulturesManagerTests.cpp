/*
 * Checks how the game settles on a country and a language. The country comes from storage, else
 * from a web lookup, else from the device's region, and the language from a forced choice or else
 * from the device. Detect plays one start: it begins the detection, waits for its end and reads
 * both values. Preferences outlive the manager, so a second Detect in a test is a later start with
 * the first one's stored answers.
 */
#include "modules/Cultures/CulturesManager.h"

#include "support/ModulesHost.h"

#include <gmock/gmock.h>

namespace TamrelModules
{
namespace
{
using testing::ElementsAre;

struct CultureDetection : testing::Test, Testing::ModulesHost
{
    // One start of the game: "country/language".
    std::string Detect()
    {
        // The manager lives for this one call, so what a later start still knows must have come
        // through Preferences.
        CulturesManager manager(ForDetection());
        manager.BeginDetection(3);
        Finish(manager.WaitDetectionEndAsync());
        return manager.Country() + '/' + manager.Lang();
    }
};

TEST_F(CultureDetection, AStoredCountryIsUsedWithoutWaitingForTheLookup)
{
    // The code comes in capitals and is used in lower case.
    Http.AnswerAll(200, R"({"ip": "1.2.3.4", "country": "BR"})");
    EXPECT_EQ(Detect(), "br/en");

    Lines.clear();
    // The server no longer answers, so the second start can end with "br" just because it does not
    // wait for the lookup.
    Http.IsSilent = true;
    EXPECT_EQ(Detect(), "br/en");
    Pass(1);
    EXPECT_THAT(Lines,
                ElementsAre("Verbose Cultures: Get country from player prefs", "Info Cultures: Country: br, Lang: en"));
    // The lookup is still sent on the second start, although its answer is not awaited.
    EXPECT_EQ(Http.Requests.size(), 2u);
}

TEST_F(CultureDetection, AReplyWithoutACountryCodeGivesTheRegionAndIsNotStored)
{
    Device.RegionCode = "PT";
    // Among these are text that is not JSON, JSON of the wrong shape, and countries of the wrong
    // type, length or letters. The accented letter is two bytes long, so checking the length alone
    // would accept it. The number 1e999 does not fit a double, and the last body nests 200,000
    // deep, which must not exhaust the parser's stack.
    const std::vector<std::string> bodies{"",
                                          "<html>",
                                          R"("BR")",
                                          R"([{"country": "BR"}])",
                                          "{}",
                                          R"({"country": ""})",
                                          R"({"country": 12})",
                                          R"({"country": "BRA"})",
                                          R"({"country": "b1"})",
                                          R"({"country": "é"})",
                                          R"({"country": 1e999})",
                                          std::string(200'000, '[') + std::string(200'000, ']')};
    for (const std::string& body : bodies)
    {
        Http.AnswerAll(200, body);
        EXPECT_EQ(Detect(), "pt/en") << body.substr(0, 30);
    }
    // Storing the fallback would stop later starts from waiting for a real answer.
    EXPECT_FALSE(Preferences.HasKey("tamrel_modules_country"));
}

TEST_F(CultureDetection, TheLanguageFollowsTheDeviceUntilOneIsForced)
{
    Device.LanguageCode = "RU";
    EXPECT_EQ(Detect(), "us/ru");
    Device.LanguageCode = "de";
    EXPECT_EQ(Detect(), "us/de");

    // This manager is gone at once, so the forced language has to be stored to win over the
    // device's "de" on the next start.
    CulturesManager(ForDetection()).ForceLang("pt");
    EXPECT_EQ(Detect(), "us/pt");
}

// Either way the wait never ends, so nothing is decided or stored.
TEST_F(CultureDetection, TheManagerAndItsWaiterMayGoInEitherOrder)
{
    Http.AnswerAll(200, R"({"country": "BR"})");
    for (const bool isManagerFirst : {true, false})
    {
        std::optional<CulturesManager> manager(ForDetection());
        manager->BeginDetection(3);
        bool isResumed = false;
        // The lambda captures nothing and takes what it needs as parameters, because the coroutine
        // outlives the lambda object. Both references stay valid for as long as the task does.
        auto waiting = [](CulturesManager& manager, bool& isResumed) -> Engine::Task<> {
            co_await manager.WaitDetectionEndAsync();
            isResumed = true;
        }(*manager, isResumed);
        if (isManagerFirst)
            manager.reset();
        else
            waiting.Cancel();
        // Gives the reply time to arrive after one side has gone.
        Pass(1);

        EXPECT_FALSE(isResumed) << isManagerFirst;
        EXPECT_EQ(manager ? manager->Country() + manager->Lang() : "", "") << isManagerFirst;
        EXPECT_FALSE(Preferences.HasKey(CulturesManager::PP_COUNTRY_KEY)) << isManagerFirst;
        EXPECT_FALSE(Preferences.HasKey(CulturesManager::PP_CURRENT_LANG_KEY)) << isManagerFirst;
    }
}

TEST_F(CultureDetection, NumbersAreWrittenWithAPointWhateverTheProcessUsedBefore)
{
    struct Comma : std::numpunct<char>
    {
        char do_decimal_point() const override { return ','; }
    };
    // The locale owns the facet and deletes it. From here on, new streams would write 1,5.
    std::locale::global(std::locale(std::locale::classic(), new Comma));

    // Constructing the manager is enough to restore the point. The stream below must be made
    // afterwards, since a stream takes the global locale when it is created.
    const CulturesManager manager(ForDetection());
    EXPECT_EQ((std::ostringstream() << 1.5).str(), "1.5");
}
}
}
