/*
 * Writes a float as plain decimal text by rounding a whole number. ScaledDigits shifts the number
 * until the last wanted digit is the units digit and rounds there, then DecimalText puts the
 * point, the padding zeros and the sign back.
 */
#include "Game/Helpers/DecimalText.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <iterator>

namespace Game::inline Helpers
{
namespace
{
constexpr int SIGNIFICANT_DIGITS = 7;

// The magnitude times ten to the power, as the digits of a whole number.
std::string ScaledDigits(float magnitude, int power)
{
    char buffer[16];
    char* end =
        std::to_chars(buffer, std::end(buffer), magnitude, std::chars_format::scientific, SIGNIFICANT_DIGITS - 1).ptr;
    std::string text(buffer, end);
    std::erase(text, '.');

    // For 0.35f with one fraction digit the text is "3500000e-01", so digits is 3500000, zeros is
    // -1 - 6 + 1 = -6, and (3500000 + 500000) / 1000000 gives 4, written as "0.4".
    const std::int64_t digits = std::stoi(text.substr(0, SIGNIFICANT_DIGITS));
    const int zeros = std::stoi(text.substr(SIGNIFICANT_DIGITS + 1)) - (SIGNIFICANT_DIGITS - 1) + power;
    if (digits == 0 || zeros < -SIGNIFICANT_DIGITS)
        return "0";
    if (zeros >= 0)
        return std::to_string(digits).append(zeros, '0');

    const std::int64_t divisor = std::llround(std::pow(10.0, -zeros));
    return std::to_string((digits + divisor / 2) / divisor);
}
}

std::string DecimalText(float num, DecimalFormat format)
{
    if (std::isnan(num))
        return "NaN";
    if (std::isinf(num))
        return num < 0 ? "-Infinity" : "Infinity";

    std::string digits = ScaledDigits(std::abs(num), format.Shift + format.MaxFracDigits);
    // The sign is chosen after rounding, so -0.04 with one fraction digit gives "0".
    std::string text = num < 0 && digits != "0" ? "-" : "";
    const auto fracCount = static_cast<std::size_t>(format.MaxFracDigits);
    // Leaves at least one digit before the point.
    if (digits.size() <= fracCount)
        digits = std::string(fracCount + 1 - digits.size(), '0').append(digits);

    std::string fraction = digits.substr(digits.size() - fracCount);
    while (std::ssize(fraction) > format.MinFracDigits && fraction.back() == '0')
        fraction.pop_back();

    text.append(digits, 0, digits.size() - fracCount);
    return fraction.empty() ? text : text + '.' + fraction;
}
}
