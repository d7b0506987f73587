/*
 * Checks that preferences reach their JSON file with each change and survive bad files and failed
 * writes. A second Preferences object on the same path stands in for the next start of the
 * program, and the log output shows what was reported.
 */
#include "engine/storage/Preferences.h"

#include "engine/core/Log.h"
#include "engine/storage/Files.h"
#include "support/TempFolder.h"

#include <gmock/gmock.h>

#include <sstream>

namespace Engine
{
namespace
{
using testing::HasSubstr;

// The order of the fields matters: Path is built from Folder, and Console from Output.
struct StoredPreferences : testing::Test
{
    Testing::TempFolder Folder;
    std::string Path = Folder / "prefs.json";
    std::ostringstream Output;
    Log Console{Output};
};

TEST_F(StoredPreferences, EveryChangeIsOnDiskAtOnce)
{
    Preferences first(Path, Console);
    first.SetInt("count", -3);
    first.SetString("name", "Сервис");

    // The first object is still alive here, so its values cannot have been written by its
    // destructor.
    const Preferences second(Path, Console);
    EXPECT_EQ(second.GetInt("count"), -3);
    EXPECT_EQ(second.GetString("name"), "Сервис");
    // A value of another type counts as missing and gives the fallback.
    EXPECT_EQ(second.GetInt("name", 7), 7);
    EXPECT_FALSE(second.HasKey("other"));
    EXPECT_EQ(Output.str(), "");
}

TEST_F(StoredPreferences, ADamagedFileIsLoggedStartsEmptyAndIsKeptAsideByTheFirstChange)
{
    // In turn: a text cut short, a root that is no object, a fraction, a number beyond 32 bits,
    // and nesting deep enough to exhaust the stack of a parser that recurses without a limit. One
    // bad value costs the whole file, so the valid "a" in the third text is not kept either.
    const std::string texts[] = {R"({"a": 1, "b")", "[1]", R"({"a": 1, "b": 0.5})", R"({"a": 99999999999})",
                                 std::string(200'000, '[')};
    for (int i = 0; i < std::ssize(texts); ++i)
    {
        ReplaceFile(Path, texts[i]);
        Output.str("");
        Preferences preferences(Path, Console);
        EXPECT_FALSE(preferences.HasKey("a")) << texts[i].substr(0, 30);
        EXPECT_THAT(Output.str(), HasSubstr("damaged"));

        preferences.SetInt("c", i);
        // Earlier copies stay in the folder, so the names count up: ".unreadable", then
        // ".unreadable.2", up to ".unreadable.5".
        const std::string aside = Path + ".unreadable" + (i == 0 ? "" : '.' + std::to_string(i + 1));
        EXPECT_EQ(ReadFile(aside, 1 << 20), texts[i]);
        EXPECT_EQ(Preferences(Path, Console).GetInt("c", -1), i);
    }
}

TEST_F(StoredPreferences, AFailedWriteIsLoggedAndTriedAgain)
{
    Preferences preferences(Folder / "later/prefs.json", Console);
    preferences.SetInt("a", 1);
    EXPECT_THAT(Output.str(), HasSubstr("not stored"));

    std::filesystem::create_directory(Folder / "later");
    // The value is the same as before, so a setter that skipped unchanged values would never write
    // the file.
    preferences.SetInt("a", 1);
    EXPECT_EQ(Preferences(Folder / "later/prefs.json", Console).GetInt("a"), 1);
}
}
}
