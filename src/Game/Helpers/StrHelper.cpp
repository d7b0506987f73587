/*
 * Turns times, fractions and colours into the text that labels show. The clock forms first cut the
 * time to whole, non-negative seconds through WholeSecs and then split it by integer division,
 * with IntToTwoDigitStr padding each part. The percentage and number forms leave the digits to
 * DecimalText, and the Ui functions wrap a text in a tag.
 */
#include "Game/Helpers/StrHelper.h"

#include "Game/Helpers/DecimalText.h"

#include <fmt/core.h>

namespace Game::inline Helpers::StrHelper
{
namespace
{
constexpr int MINUTE = 60;
constexpr int HOUR = 3600;

int WholeSecs(float rawSecs)
{
    return std::max(0, Engine::ToInt(rawSecs));
}
}

std::string StrTimeHMS(float rawSecs)
{
    // 3725.9 seconds count as 3725: StrTimeHM gives "01:02" and the remainder 5 makes it
    // "01:02:05".
    return StrTimeHM(rawSecs) + ':' + IntToTwoDigitStr(WholeSecs(rawSecs) % MINUTE);
}

std::string StrTimeHM(float rawSecs)
{
    const int secs = WholeSecs(rawSecs);
    return IntToTwoDigitStr(secs / HOUR) + ':' + IntToTwoDigitStr(secs % HOUR / MINUTE);
}

std::string StrTimeMS(float rawSecs)
{
    const int secs = WholeSecs(rawSecs);
    return IntToTwoDigitStr(secs / MINUTE) + ':' + IntToTwoDigitStr(secs % MINUTE);
}

std::string StrTimeHours(float secs)
{
    // Not clamped like the clock forms. 9000 seconds are 2.5 hours, which gives "2".
    return std::to_string(Engine::RoundToInt(secs / HOUR));
}

std::string StrTimeMins(float secs)
{
    return std::to_string(Engine::RoundToInt(secs / MINUTE));
}

std::string IntToTwoDigitStr(int val)
{
    // The width counts the minus sign.
    return fmt::format("{:0{}}", val, val < 0 ? 3 : 2);
}

std::string StrPercent(float fraction)
{
    return DecimalText(fraction, {.Shift = 2}) + '%';
}

std::string StrPercentSigned(float fraction)
{
    const std::string text = StrPercent(fraction);
    // The sign is read from the finished text, so "0%" becomes "+0%".
    return text.starts_with('-') ? text : '+' + text;
}

std::string StrFloat(float num)
{
    constexpr int FRAC_DIGITS_OF_SMALLEST_FLOAT = 51;
    return DecimalText(num, {.MaxFracDigits = FRAC_DIGITS_OF_SMALLEST_FLOAT});
}

std::string UiSizePercent(const std::string& str, float percent)
{
    // The size is a fraction despite its name: 1.5 gives 150%.
    return fmt::format("<size={}>{}</size>", StrPercent(percent), str);
}

std::string UiColor(const std::string& str, Engine::Color color)
{
    // Padding keeps the leading zeros, so 0xFF is written as 000000FF.
    return fmt::format("<color=#{:08X}>{}</color>", color.ToRgba(), str);
}

std::string UiCaps(const std::string& str)
{
    return fmt::format("<allcaps>{}</allcaps>", str);
}

bool IsEmpty(std::string_view s)
{
    return s.empty();
}

bool IsNotEmpty(std::string_view s)
{
    return !s.empty();
}
}
