#include "Game/Helpers/LocalizationHelper.h"
#include "Game/Helpers/StrHelper.h"
#include "Game/Helpers/StrNumbExtension.h"
#include "engine/core/Log.h"

#include <gtest/gtest.h>

#include <limits>
#include <sstream>

namespace Game
{
namespace
{
using namespace StrHelper;
using namespace StrNumbExtension;

constexpr float INF = std::numeric_limits<float>::infinity();

TEST(CompactNumbers, RoundBelowAThousandAndCutAbove)
{
    // Shrunk is the text with zero shrinking on, Padded with it off. 999.96 rounds up to 1000 and
    // gets no suffix, while 1999 is cut to 1.9K. 1005 shrinks to 1K but 1010 keeps 1.0K, though
    // both show 1.0 when padded. A count of 3 gives no decimals at all for 2.5.
    const struct
    {
        float Num;
        int FracCount;
        const char* Shrunk;
        const char* Padded;
    } cases[] = {
        {0, 1, "0", "0.0"},
        {0.25f, 1, "0.3", "0.3"},
        {-0.04f, 1, "0", "0.0"},
        {-12.35f, 1, "-12.4", "-12.4"},
        {7.5f, 2, "7.5", "7.50"},
        {2.5f, 3, "3", "3"},
        {999.96f, 1, "1000", "1000.0"},
        {1000, 1, "1K", "1.0K"},
        {1005, 1, "1K", "1.0K"},
        {1010, 1, "1.0K", "1.0K"},
        {1100, 1, "1.1K", "1.1K"},
        {1999, 1, "1.9K", "1.9K"},
        {123456, 1, "123.4K", "123.4K"},
        {999999, 1, "999.9K", "999.9K"},
        {1e6f, 1, "1M", "1.0M"},
        {-1500, 1, "-1.5K", "-1.5K"},
        {2.5e9f, 1, "2.5B", "2.5B"},
        {1e12f, 1, "1T", "1.0T"},
        {1.234e15f, 1, "1.2Q", "1.2Q"},
        {std::numeric_limits<float>::max(), 1, "340.2C", "340.2C"},
        {1010, 2, "1.01K", "1.01K"},
        {1100, 2, "1.1K", "1.10K"},
        {1234, 2, "1.23K", "1.23K"},
        {1999, 0, "1K", "1K"},
        {INF, 1, "p-inf", "p-inf"},
        {-INF, 1, "n-inf", "n-inf"},
        {std::numeric_limits<float>::quiet_NaN(), 1, "nan", "nan"},
    };
    for (const auto& c : cases)
    {
        EXPECT_EQ(StrNumb(c.Num, c.FracCount, true), c.Shrunk);
        EXPECT_EQ(StrNumb(c.Num, c.FracCount, false), c.Padded);
    }
    // Passed as an int, a whole number gets no padded decimal, unlike the floats in the table.
    EXPECT_EQ(StrNumb(-999, 1, false), "-999");
    EXPECT_EQ(StrNumbStd(12345), "12.3K");
    EXPECT_EQ(StrNumbStd(12.34f), "12.3");
}

TEST(CompactNumbers, KeepThreeSignificantDigits)
{
    EXPECT_EQ(StrNumbLength3(5.55f, 0), "6");
    // The count is only an upper bound: five decimals are allowed, but three significant digits
    // leave room for two.
    EXPECT_EQ(StrNumbLength3(5.554f, 5), "5.55");
    EXPECT_EQ(StrNumbLength3(-55.55f, 2), "-55.6");
    EXPECT_EQ(StrNumbLength3(555.5f, 2), "556");
    EXPECT_EQ(StrNumbLength3(7, 2), "7");
    // Above a thousand the digits are cut here too: 1.234 becomes 1.23K, while 555.5 above rounds
    // to 556.
    EXPECT_EQ(StrNumbLength3(1234, 2), "1.23K");
    EXPECT_EQ(StrNumbLength3(-12345, 2), "-12.3K");
    EXPECT_EQ(StrNumbLength3(123456, 2), "123K");
    EXPECT_EQ(StrNumbLength3(INF, 2), "p-inf");
}

TEST(CompactNumbers, RefuseWhatHasNoAnswer)
{
    EXPECT_EQ(GetCharRank(35), 'Z');
    EXPECT_THROW(GetCharRank(36), std::out_of_range);
    EXPECT_THROW(ShrinkZeros(0), std::invalid_argument);
}

TEST(Timers, DropFractionsAndNeverGoNegative)
{
    // 3725.9 seconds are 1 hour, 2 minutes and 5.9 seconds. Without an hours field the minutes run
    // past 59, so the same time reads 62:05.
    EXPECT_EQ(StrTimeHMS(3725.9f), "01:02:05");
    EXPECT_EQ(StrTimeHM(3725.9f), "01:02");
    EXPECT_EQ(StrTimeMS(3725.9f), "62:05");
    EXPECT_EQ(StrTimeMS(59.99f), "00:59");
    EXPECT_EQ(StrTimeHMS(-70), "00:00:00");
    EXPECT_EQ(IntToTwoDigitStr(123), "123");
    // The sign comes on top of the two digits.
    EXPECT_EQ(IntToTwoDigitStr(-5), "-05");
}

TEST(Timers, RoundWholeUnitsToEven)
{
    // 5400 seconds are 1.5 hours and 9000 are 2.5; both ties go to the even 2.
    EXPECT_EQ(StrTimeHours(5400), "2");
    EXPECT_EQ(StrTimeHours(9000), "2");
    EXPECT_EQ(StrTimeMins(90), "2");
}

TEST(PlainNumbers, ShowTheDecimalThatAFloatStandsFor)
{
    EXPECT_EQ(StrPercent(0.456f), "46%");
    EXPECT_EQ(StrPercent(0.125f), "13%");
    // The float nearest to 0.285 lies slightly below it, so rounding its exact value would give
    // 28%.
    EXPECT_EQ(StrPercent(0.285f), "29%");
    EXPECT_EQ(StrPercent(-0.125f), "-13%");
    // A negative value that rounds to zero loses its minus sign.
    EXPECT_EQ(StrPercent(-0.001f), "0%");
    EXPECT_EQ(StrPercent(12.5f), "1250%");
    EXPECT_EQ(StrPercentSigned(0.15f), "+15%");
    EXPECT_EQ(StrPercentSigned(-0.05f), "-5%");
    EXPECT_EQ(StrPercentSigned(0), "+0%");
    EXPECT_EQ(StrFloat(3), "3");
    EXPECT_EQ(StrFloat(100), "100");
    EXPECT_EQ(StrFloat(-0.5f), "-0.5");
    EXPECT_EQ(StrFloat(0.1f * 9), "0.9");
}

TEST(RichText, WrapsTheTextInTags)
{
    EXPECT_EQ(UiSizePercent("a", 0.8f), "<size=80%>a</size>");
    EXPECT_EQ(UiColor("a", Engine::Color::FromRgb(0x0FB627)), "<color=#0FB627FF>a</color>");
    EXPECT_EQ(UiCaps("a"), "<allcaps>a</allcaps>");
}

TEST(LocalizedTexts, FollowTheLanguageAndFillTheirVariables)
{
    std::ostringstream output;
    Engine::Log log(output);
    Engine::Localization localization({{"en", {{"left", "{n} left"}}}, {"pt", {{"lvl_short", "Nv."}}}}, log);

    // Nothing has been selected yet, so the text comes from the en locale.
    EXPECT_EQ(LocalizationHelper::GetStr(localization, "left", {{"n", "3"}}), "3 left");
    localization.Select("pt");
    EXPECT_EQ(LocalizationHelper::GetLvlShort(localization), "Nv.");
}
}
}
