/*
 * Checks how text is split into runs, shrunk to its box and styled by tags, and how the Text
 * behaviour follows the selected language. The expected numbers rest on the fixed font: a
 * character is half the font size wide and a line is 1.2 times the font size high, so at size 20
 * they measure 10 and 24.
 */
#include "engine/text/TextLayout.h"

#include "engine/canvas/Text.h"
#include "engine/text/Markup.h"
#include "support/TestRuntime.h"

#include <gmock/gmock.h>

namespace Engine
{
namespace
{
using testing::ElementsAre;

const Testing::FixedFont FONT;

std::vector<std::string> RunsOf(const TextLayout& layout)
{
    std::vector<std::string> texts;
    for (const TextRun& run : layout.Runs)
        texts.push_back(run.Utf8);
    return texts;
}

// Seven characters fill the width of 70, so "one two" fits and "three" moves down. Its 50 are
// centred, hence the origin at (70 - 50) / 2 = 10, and three lines of 24 make 72.
TEST(TextLayout, WrapsAtSpacesAndBreaksOnlyAWordThatIsTooLong)
{
    const TextStyle style{.Size = 20, .IsWrapping = true};
    const TextLayout words = LayOutText("one two three\nда", style, {70, 100}, FONT);
    EXPECT_THAT(RunsOf(words), ElementsAre("one two", "three", "да"));
    EXPECT_NEAR(words.Size.x, 70, 1e-3);
    EXPECT_NEAR(words.Size.y, 72, 1e-3);
    EXPECT_NEAR(words.Runs[1].Origin.x, 10, 1e-3);
    EXPECT_TRUE(words.Fits);

    // Ten letters have no space to break at and are cut after the seventh. The two lines lie
    // within the box, but a broken word still counts as not fitting. Letters are counted, not the
    // two bytes that each takes in UTF-8.
    const TextLayout letters = LayOutText("мастерская", style, {70, 100}, FONT);
    EXPECT_THAT(RunsOf(letters), ElementsAre("мастерс", "кая"));
    EXPECT_FALSE(letters.Fits);
}

// Ten characters at size 40 need 200, so a width of 150 brings the size to 30. A width of 50 would
// need size 10, but the minimum holds it at 20 and the text overflows.
TEST(TextLayout, ShrinksToFitButNotBelowItsMinimum)
{
    const TextStyle style{.Size = 40, .MinSize = 20};
    EXPECT_EQ(LayOutText("0123456789", style, {150, 100}, FONT).Runs.at(0).Size, 30);

    const TextLayout tight = LayOutText("0123456789", style, {50, 100}, FONT);
    EXPECT_EQ(tight.Runs.at(0).Size, 20);
    EXPECT_FALSE(tight.Fits);
}

// Nested tags add up: the last run keeps the outer colour, has half of size 20, and is capitalised
// beyond ASCII as well.
TEST(TextLayout, TagsStyleTheirSpansAndEverythingElseIsText)
{
    const TextLayout layout =
        LayOutText("a<color=#FF000080>b<size=50%><allcaps>ação ёж</allcaps></size></color>", {.Size = 20}, {}, FONT);
    ASSERT_THAT(RunsOf(layout), ElementsAre("a", "b", "AÇÃO ЁЖ"));
    EXPECT_FALSE(layout.Runs[0].TagColor);
    EXPECT_EQ(layout.Runs[2].TagColor->ToRgba(), 0xFF000080);
    EXPECT_EQ(layout.Runs[2].Size, 10);

    // Unknown, unopened or malformed tags stay in the text character by character.
    for (const char* plain : {"1 < 2 > 0", "</color><b>", "<color=#12>", "<size=x%>", "<"})
        EXPECT_EQ(StripMarkup(plain), plain);
    EXPECT_EQ(StripMarkup(EscapeMarkup("<<allcaps>a")), "<<allcaps>a");
}

TEST(Text, FollowsTheLanguageUntilItIsGivenPlainText)
{
    Testing::TestRuntime run({{"en", {{"hi", "Hello"}}}, {"pt", {{"hi", "Olá"}}}});
    auto& text = run.Canvas.AddChild("label").Add<Text>(TextStyle{.Size = 20});
    text.SetLocalized({"hi"});
    run.Facilities().Localization.Select("pt");
    // "Olá" has three letters, so 30 by 24; the English word would be 50 wide.
    EXPECT_EQ(text.PreferredSize(), Vec2(30, 24));

    // Plain text ends the link to the key, so the next change of language leaves it alone.
    text.SetText("5");
    run.Facilities().Localization.Select("en");
    EXPECT_EQ(text.GetText(), "5");
}
}
}
