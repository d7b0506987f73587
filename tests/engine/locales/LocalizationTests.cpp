/*
 * Checks how a text is looked up in the selected locale and filled with variables.
 */
#include "engine/locales/Localization.h"

#include "engine/core/Log.h"

#include <gmock/gmock.h>

#include <sstream>

namespace Engine
{
TEST(Localization, FillsVariablesInTheSelectedLocaleAndReportsMissingEntries)
{
    std::ostringstream output;
    Log log(output);
    Localization texts({{"en", {{"add", "Add {count} of {all} {other"}}}, {"pt", {{"add", "Pôr {count}"}}}}, log);
    LocalizedString add{"add", {{"count", "1"}, {"all", "9"}}};

    add.SetVariable("count", "{all}");
    // Inserted values are not searched again, so {all} stays as it is, and so does the brace
    // without an end.
    EXPECT_EQ(texts.Get(add), "Add {all} of 9 {other");

    texts.Select("pt");
    add.SetVariable("count", "5");
    EXPECT_EQ(texts.Get(add), "Pôr 5");
    EXPECT_THROW(texts.Select("hi"), std::out_of_range);

    EXPECT_EQ(texts.Get({"gone"}), "gone");
    // The failed Select left pt in place, as the logged locale shows.
    EXPECT_THAT(output.str(), testing::HasSubstr("pt has no text gone"));
}
}
