/*
 * Checks that content with something wrong in it is refused with a message that names the file,
 * the place and the fault, and that sound edits still load. Each case changes a temporary copy of
 * the content and compares Fault(), which is empty when the content loads. Single wrong values are
 * mostly rows of BrokenValue that go through ExpectRefused; cases that need several edits, raw
 * text or the shipped configs are written out. The messages are compared as text, so rewording one
 * in the loader means changing it here.
 */
#include "Game/Configs/EditedContent.h"
#include "Game/Configs/Loading/JsonReader.h"

#include <gmock/gmock.h>

#include <regex>

namespace Game
{
namespace
{
using Testing::EditedContent;
using testing::ElementsAre;
using testing::StartsWith;

// One wrong value, and the fault that must be reported: at the value's own place, unless another is given.
struct BrokenValue
{
    // Without folder and extension: "staff" stands for "config/staff.json".
    std::string File;
    std::string Pointer;
    // JSON source, so a text carries its own quotes: 1 is a number and "1" in quotes is a text.
    // Empty removes the value.
    std::string Json;
    std::string Fault;
    // The whole start of the message, file included. When empty, it is worked out from File and
    // Pointer.
    std::string Place;
};

void ExpectRefused(const std::vector<BrokenValue>& cases)
{
    for (const BrokenValue& c : cases)
    {
        const std::string file = "config/" + c.File + ".json";
        // Turns the pointer into the form that the messages use. "/Areas/0/Stands/1/DetailId"
        // becomes "/Areas[0]/Stands[1]/DetailId" here, and "Areas[0].Stands[1].DetailId" after the
        // next two steps.
        std::string field = std::regex_replace(c.Pointer, std::regex(R"(/(\d+))"), "[$1]");
        std::ranges::replace(field, '/', '.');
        // A pointer that starts with an index, such as "/0/Kind", has become "[0].Kind" and has no
        // dot to drop.
        field.erase(0, field.starts_with('.') ? 1 : 0);

        // A new copy for each case, so that one fault cannot hide the next.
        EditedContent edited;
        edited.Set(file, c.Pointer, c.Json);
        EXPECT_EQ(edited.Fault(), (c.Place.empty() ? file + ": " + field : c.Place) + ": " + c.Fault);
    }
}

TEST(BrokenContent, ValuesOfTheWrongShapeAreRefused)
{
    // 1e39 is beyond the largest float, about 3.4e38. 4294967297 is 2^32 + 1, which would pass for
    // a harmless 1 if it were cut to 32 bits. The line break in the unknown field's name is
    // expected as a space, so that row gives its place by hand.
    ExpectRefused({
        {"staff", "/FeeMult", "", "is missing"},
        {"staff", "/Fee\nMult", "1", "is not a known field", "config/staff.json: Fee Mult"},
        {"staff", "/FeeMult", R"("1")", "must be a number"},
        {"staff", "/FeeMult", "1e39", "is too large"},
        {"storage", "/VanCountMax", "1.5", "must be a whole number"},
        {"storage", "/VanCountMax", "4294967297", "is too large"},
        {"storage", "/_pathDesc", "{}", "must be a list"},
        {"ux", "/Rewards", "[]", "must be an object"},
        {"needs", "/Options/0/HasEffect2", "0", "must be true or false"},
        {"needs", "/Options/0/Effect1Need", R"("Sleep")", "must be one of Health, Mental, Food"},
        {"needs", "/Options/2/Effect2Need", "", "is missing"},
        {"techs", "/All/3/DetailId", "", "is missing"},
        {"offers", "/0/Kind", R"("Raffle")", "must be one of Simple, Details, Orders, TempTrait"},
        {"offers", "/0/Discounts", "[0.5]", "is not a known field"},
    });
}

TEST(BrokenContent, ReferencesToNothingAndRepeatedIdsAreRefused)
{
    // Places are given by hand where the fault lies elsewhere than the edit. A removed picture has
    // no place left, so the collection that held it is named; the offer put in whole at index 6 is
    // faulted at its Id. The null row shows that null does not pass for a missing or empty text.
    ExpectRefused({
        {"areas", "/Areas/0/Stands/1/DetailId", R"("wing")", R"(there is no detail "wing")"},
        {"areas", "/Areas/0/Stands/1/DetailId", "null", "must be a text"},
        {"areas", "/Areas/1/FastOffers/0/Config", R"("raffle")", R"(there is no offer "raffle")"},
        {"offers", "/1/IconId", R"("bell")", R"(there is no side icon "bell")"},
        {"cars", "/CarsByLvls/1/Cars/0/LocStrName", R"("car.tank")", R"(there is no text "car.tank")"},
        {"washing", "/CarsSprites/1", R"("art/cars")", R"(there is no picture "art/cars")"},
        {"ux", "/Details/_detailsSprites/3", "", R"(has no picture for "brake")",
         "config/ux.json: Details._detailsSprites"},
        {"areas", "/Areas/0/Upgrades/4/DetailId", R"("brake")", "has no stand in this area"},
        {"details", "/4", R"("oil")", "is used twice"},
        {"offers", "/6",
         R"({"Kind": "Orders", "Id": "gift", "IconId": "gift", "NameLocStr": "lvl_short", "Chances": []})",
         "is used twice", "config/offers.json: [6].Id"},
        {"techs", "/All/2/Id", R"("reputation")", "is used twice"},
        {"areas", "/Areas/1/Upgrades/1/Id", R"("ferry_deal")", "is used twice"},
        {"areas", "/Areas/1/Stands/2/DetailId", R"("tyre")", "is used twice"},
        {"areas", "/Areas/1/FastOffers/1/Config", R"("gift")", "is used twice"},
    });
}

TEST(BrokenContent, ValuesThatWouldCrashOrStrandAPlayerAreRefused)
{
    // Many rows sit just past a limit, such as a count of 0 or a share of 1.5. Others break a rule
    // between fields: a minimum of 61 exceeds its own maximum, and three level weights exceed the
    // two levels of cars in the fixture. The price factor 1e20 fits a float by itself, but the
    // last level's price worked out from it does not, so the stand is named and not the field.
    // Turning one need option negative leaves too few that raise Mental, which is a fault of the
    // whole list.
    ExpectRefused({
        {"areas", "/Areas", "[]", "must not be empty"},
        {"areas", "/Areas/1/Stands", "[]", "must not be empty"},
        {"areas", "/Areas/1/ActiveOrdersCount", "0", "must be above 0"},
        {"ux", "/Rewards/FlyIconsCount", "2000000000", "must be at most 100"},
        {"areas", "/Areas/0/_standsStarToFirstLvl/0", "1", "must be 0"},
        {"areas", "/Areas/0/_standsStarToFirstLvl/2", "2", "must be above the one before"},
        {"areas", "/Areas/0/_standsStarToFirstLvl", "[0]", "must end with a level above 0"},
        {"areas", "/Areas/0/Stands/0/DetailCostMs", "0", "must be above 0"},
        {"areas", "/Areas/0/Stands/0/DetailRepairDuration", "0", "must be above 0"},
        {"areas", "/Areas/0/Stands/0/DetailMaxCountInOrder", "0", "must be above 0"},
        {"areas", "/Areas/0/Stands/0/DetailMaxCountInOrder", "11", "must not be above DetailStorageCount"},
        {"areas", "/Areas/0/Stands/1/_lvlCostX", "1e20", "the last level's price is too large",
         "config/areas.json: Areas[0].Stands[1]"},
        {"areas", "/Areas/0/_ordersIntervals", "[]", "must not be empty"},
        {"areas", "/Areas/0/_orderDetails/1/Progress", "0", "must be above the one before"},
        {"areas", "/Areas/0/_orderDetails/0/CountMin", "0", "must be above 0"},
        {"areas", "/Areas/0/_fastOffersIntervals/0/IntervalMin", "61", "must not be above IntervalMax"},
        {"areas", "/Areas/0/OrderLvlChances/0", "-1", "must not be negative"},
        {"areas", "/Areas/0/OrderLvlChances", "[]", "must have a weight above 0"},
        {"areas", "/Areas/0/OrderLvlChances", "[1, 0]", "must have weight above level 0"},
        {"areas", "/Areas/0/OrderLvlChances", "[1, 1, 1]", "has more levels than CarsByLvls"},
        {"areas", "/Areas/0/Upgrades/0/CostMsByLvl", "[]", "must not be empty"},
        {"techs", "/All/0/CostMhByLvl/1", "-5", "must not be negative"},
        {"cars", "/CarsByLvls/0/Cars", "[]", "must not be empty"},
        {"cars", "/CarsByLvls/0/Cars/1/Lvl", "6", "must be from 0 to 5"},
        {"offers", "/2/Discounts/0", "1.5", "must be from 0 to 1"},
        {"offers", "/3/Chances/0/LvlDelta", "-2", "must be from -1 to 0 in an area that lists the offer"},
        {"offers", "/3/Chances/1/LvlDelta", "1", "must be from -1 to 0 in an area that lists the offer"},
        {"offers", "/4/Trait", R"("IncomeDetail")", "must not be a per-detail trait"},
        {"needs", "/Options/4/Effect1Delta", "-0.2", "must have two options that raise Mental",
         "config/needs.json: Options"},
        {"needs", "/_decreaseIntervals/0/Interval", "0", "must be above 0"},
        {"storage", "/VanCountMax", "0", "must be above 0"},
        {"washing", "/RewardMsBase", "0", "must be above 0"},
        {"washing", "/TapsCountMin", "4", "must not be above TapsCountMax"},
        {"orders", "/OrderPendedDuration", "0", "must be above 0"},
    });
}

TEST(BrokenContent, StarsAndIconsThatTheSceneLacksAreRefused)
{
    // The seven levels start at 0 and rise, so they keep the other rules for this list and fail by
    // their number alone. The "gift" icon is a known one, but not the one that this offer needs.
    ExpectRefused({
        {"areas", "/Areas/0/_standsStarToFirstLvl", "[0, 1, 2, 3, 4, 5, 6]", "must give at most 5 stars"},
        {"offers", "/4/IconId", R"("gift")", R"(must be "boost", the icon with a countdown)"},
    });
}

TEST(BrokenContent, MoreOffersThanTheSideStacksAreRefused)
{
    EditedContent edited;
    // The fixture's first offer serves as a valid pattern, of which only the id has to change,
    // since repeated ids are refused.
    nlohmann::json gift = nlohmann::json::parse(std::ifstream(edited.Path("config/offers.json"))).front();
    const auto listAnother = [&](const std::string& id) {
        gift["Id"] = id;
        // The pointer "/-" means the place after the last element, so both edits append. The
        // content is not loaded between them, so their order does not matter.
        edited.Set("config/offers.json", "/-", gift.dump());
        edited.Set("config/areas.json", "/Areas/0/FastOffers/-", R"({"Chance": 1, "Config": ")" + id + "\"}");
    };
    // The area starts with six offers. Three more reach the limit of nine and must still load,
    // which pins the limit from below; the tenth then breaks it.
    for (const char* id : {"seventh", "eighth", "ninth"})
        listAnother(id);
    EXPECT_EQ(edited.Fault(), "");

    listAnother("tenth");
    EXPECT_EQ(edited.Fault(), "config/areas.json: Areas[0].FastOffers: must list at most 9 offers");
}

TEST(BrokenContent, OrdersWithMoreKindsThanACardShowsAreRefused)
{
    // Only the shipped content has an area with enough stands.
    for (const auto& [field, value] : {std::pair{"TypesMin", "0"}, {"TypesMax", "6"}})
    {
        EditedContent edited;
        // The constructor has already put the fixture configs here, and the copy would fail on the
        // first file of the same name if it were not told to overwrite.
        std::filesystem::copy(SPANNER_ASSETS_DIR "/config", edited.Path("config"),
                              std::filesystem::copy_options::recursive |
                                  std::filesystem::copy_options::overwrite_existing);
        // Each run moves one end out of the range from 1 to 4, with 0 below it and 6 above it, and
        // both give the same message.
        edited.Set("config/areas.json", std::string("/Areas/3/_orderDetails/0/") + field, value);
        EXPECT_EQ(edited.Fault(),
                  "config/areas.json: Areas[3]._orderDetails[0]: must give orders from 1 to 4 kinds of detail");
    }
}

TEST(BrokenContent, MoreStandsThanTheStorageHasRowsAreRefused)
{
    EditedContent edited;
    const auto areas = nlohmann::json::parse(std::ifstream(edited.Path("config/areas.json")));
    // Makes a list of seven copies of one stand. They also repeat its DetailId, so the expected
    // message holds only if the number of stands is checked before the repeats.
    edited.Set("config/areas.json", "/Areas/0/Stands", nlohmann::json(7, areas["Areas"][0]["Stands"][0]).dump());
    EXPECT_EQ(edited.Fault(), "config/areas.json: Areas[0].Stands: must not have more than 6 stands");
}

TEST(BrokenContent, FilesThatCannotBeParsedAreRefused)
{
    EditedContent edited;
    // The value is missing on the second line. Only the start of the message is compared, as the
    // rest is the parser's own wording.
    edited.Write("config/staff.json", "{\n\"FeeMult\": }");
    EXPECT_THAT(edited.Fault(), StartsWith("config/staff.json: parse error at line 2"));

    // Written as raw text, because Set would parse the file and keep just one of the two values.
    // The loader has to notice the repeat while parsing for the same reason.
    edited.Write("config/staff.json", R"({"FeeMult": 1, "JobDurationMult": 1, "FeeMult": 2})");
    EXPECT_EQ(edited.Fault(), "config/staff.json: FeeMult: is given twice");

    std::filesystem::remove(edited.Path("config/staff.json"));
    EXPECT_THAT(edited.Fault(), StartsWith("config/staff.json: cannot be read"));
}

TEST(LocaleFiles, EveryFileIsALanguageAndEnglishComesFirst)
{
    EditedContent edited;
    // A copy of a complete translation has the keys and variables that the checks ask for, so the
    // new language is accepted.
    std::filesystem::copy(edited.Path("locales/pt.json"), edited.Path("locales/de.json"));
    // A text of its own shows that the new file was really read under its code.
    edited.Set("locales/de.json", "/MainStringTable/lvl_short", R"("St.")");
    // Not JSON, so the load below would fail if files with other extensions were read as
    // languages.
    edited.Write("locales/notes.txt", "not a language");

    const Content content = edited.Load();
    // By name "de" would come before "en", so this order shows that English is put first on
    // purpose.
    EXPECT_EQ(content.Locales.at(0).Code, "en");
    EXPECT_EQ(content.Locales.at(1).Code, "de");
    EXPECT_EQ(content.Locales.at(1).Texts.at("lvl_short"), "St.");

    // The other languages remain, yet the content is refused, since English is required.
    std::filesystem::remove(edited.Path("locales/en.json"));
    EXPECT_THAT(edited.Fault(), StartsWith("locales/en.json: cannot be read"));
}

TEST(LocaleFiles, TranslationsMustMatchTheEnglishKeysAndVariables)
{
    const struct
    {
        std::string Key;
        std::string Json;
        std::string Fault;
    } cases[] = {
        {"lvl_short", "", "is missing"},
        {"lvl_short", R"("")", "must not be empty"},
        {"lvl_short", R"("{n}")", "must have the same {variables} as the English text"},
        {"lvl_shrot", R"("Nv.")", "is not a known field"},
    };
    // The last key is misspelt on purpose: Set then adds a key that the English file lacks, where
    // the first row removes one that it has. The "{n}" row gives a text whose variables differ
    // from the English ones.
    for (const auto& c : cases)
    {
        EditedContent edited;
        edited.Set("locales/pt.json", "/MainStringTable/" + c.Key, c.Json);
        EXPECT_EQ(edited.Fault(), "locales/pt.json: MainStringTable." + c.Key + ": " + c.Fault);
    }
}

struct Pantry
{
    // The default is not empty, so the test also shows that a list from the file replaces it and
    // is not appended to it.
    std::vector<ENeed> Needs{ENeed::Health};
    ConfigStaff Staff;
};
// The reader finds fields through this description, which has to stand in the same namespace as
// the struct.
BOOST_DESCRIBE_STRUCT(Pantry, (), (Needs, Staff))

TEST(PlainRecords, AreReadWithoutAnyContent)
{
    EditedContent folder;
    // The folder serves merely as a place for the file; the game content in it is not loaded. Both
    // staff fields are given, as a missing one is a fault.
    folder.Write("pantry.json", R"({"Needs": ["Food", "Mental"], "Staff": {"JobDurationMult": 2, "FeeMult": 0.5}})");
    const auto pantry = ReadJsonFile<Pantry>(folder.Path("pantry.json"));
    EXPECT_THAT(pantry.Needs, ElementsAre(ENeed::Food, ENeed::Mental));
    // 0.5 has an exact binary form, so comparing for equality is sound.
    EXPECT_EQ(pantry.Staff.FeeMult, 0.5f);
}
}
}
