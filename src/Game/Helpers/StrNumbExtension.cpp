/*
 * Shortens a number to a head of up to three digits, a few fraction digits and a letter for its
 * power of a thousand. The StrNumb for floats does the work and the other forms choose its
 * arguments. Numbers below 1000 go to StrSmall. Larger ones are split by GetRank and Pow into a
 * head and a remainder in thousandths, which StrFraction turns into text.
 */
#include "Game/Helpers/StrNumbExtension.h"

#include "Game/Helpers/DecimalText.h"
#include "engine/core/Math.h"

#include <stdexcept>
#include <string_view>

namespace Game::inline Helpers::StrNumbExtension
{
namespace
{
// Indexed by rank. StrNumb asks for a letter only from 1000 upwards, so the blank at rank 0 just
// keeps the others in place.
constexpr std::string_view CHAR_BY_RANK = " KMBTQSNUDABCDEFGHIJKLMNOPQRSTUVWXYZ";

std::string StrSmall(float num, int fracCount, bool shrinkZeros)
{
    // A fracCount other than 1 or 2 gives no fraction here. With 2, the number 5 is "5.00", or "5"
    // when zeros are shrunk.
    const int digits = fracCount == 1 || fracCount == 2 ? fracCount : 0;
    return DecimalText(num, {.MinFracDigits = shrinkZeros ? 0 : digits, .MaxFracDigits = digits});
}

// The point and the digits after it, for a remainder in thousandths of the rank.
std::string StrFraction(int thousandths, int fracCount, bool shrinkZeros)
{
    if (fracCount <= 0 || (thousandths < 10 && shrinkZeros))
        return {};

    std::string text = ".";
    if (thousandths < 10)
        return text.append(fracCount, '0');

    if (thousandths < 100)
    {
        // An int cannot hold the leading zero of 050, so it is written by hand and uses up one of
        // the places.
        text += '0';
        --fracCount;
    }
    const int digits = ChangeNumberLength(shrinkZeros ? ShrinkZeros(thousandths) : thousandths, fracCount);
    // No digits are left when that zero took the only place, and printing them would add a second
    // zero.
    return digits == 0 ? text : text + std::to_string(digits);
}
}

std::string StrNumb(float num, int fracCount, bool shrinkZeros)
{
    // These go first because neither can be split into a head and a remainder.
    if (std::isnan(num))
        return "nan";
    if (std::isinf(num))
        return IsNegative(num) ? "n-inf" : "p-inf";
    if (IsLessThan1000(num))
        return StrSmall(num, fracCount, shrinkZeros);

    // 1250000 has rank 2 and a unit of 1000000, so the head is 1 and the remainder 250
    // thousandths. With two digits and zeros shrunk that is "1.25M". The sign is left out of the
    // arithmetic and put back on the head.
    const float magnitude = std::abs(num);
    const int rank = GetRank(magnitude);
    const float unit = Pow(1000, rank);
    const int head = Engine::ToInt(magnitude / unit);
    const int thousandths = Engine::ToInt((magnitude - unit * static_cast<float>(head)) / Pow(1000, rank - 1));
    return std::to_string(IsNegative(num) ? -head : head) + StrFraction(thousandths, fracCount, shrinkZeros) +
           GetCharRank(rank);
}

std::string StrNumb(int num, int fracCount, bool shrinkZeros)
{
    const auto value = static_cast<float>(num);
    return IsLessThan1000(value) ? std::to_string(num) : StrNumb(value, fracCount, shrinkZeros);
}

std::string StrNumbStd(float num)
{
    return StrNumb(num, 1, true);
}

std::string StrNumbStd(int num)
{
    return StrNumb(num, 1, true);
}

std::string StrNumbLength3(float num, int maxFracCount)
{
    // The head of 1234 has one digit, which leaves two for the fraction: "1.23K". 12345 leaves one
    // and 123456 none.
    const int spareDigits = 2 - GetNumberLength(std::abs(num)) % 3;
    return StrNumb(num, std::min(maxFracCount, spareDigits), true);
}

std::string StrNumbLength3(int num, int maxFracCount)
{
    return StrNumbLength3(static_cast<float>(num), maxFracCount);
}

int GetNumberLength(float num)
{
    // Infinity would never leave the loop below, as dividing it changes nothing.
    if (!std::isfinite(num))
        return 0;

    int length = 0;
    // Two digits go at a time: 12345 becomes 123.45, then 1.2345, for a length of 4. A negative
    // number gives 0, so callers pass the magnitude.
    for (; num >= 100; num /= 100)
        length += 2;
    return num >= 10 ? length + 1 : length;
}

int GetRank(float num)
{
    return GetNumberLength(num) / 3;
}

char GetCharRank(int rank)
{
    if (rank < 0 || rank >= std::ssize(CHAR_BY_RANK))
        throw std::out_of_range("Number out of range");
    return CHAR_BY_RANK[rank];
}

int ChangeNumberLength(int num, int targLength)
{
    int length = 0;
    for (int rest = num; rest != 0; rest /= 10)
        ++length;
    for (; length > targLength && num != 0; --length)
        num /= 10;
    return num;
}

int ShrinkZeros(int num)
{
    // The loop below would never end for 0. StrFraction calls this only from 10 upwards.
    if (num == 0)
        throw std::invalid_argument("0 has no digits but zeros");

    while (num % 10 == 0)
        num /= 10;
    return num;
}

float Pow(float x, int y)
{
    float result = 1;
    // Squares x while halving y: for 1000 and 3, the result takes 1000, then 1000000, making 1e9.
    for (; y > 0; y /= 2, x *= x)
    {
        if (y % 2 == 1)
            result *= x;
    }
    return result;
}

bool IsNegative(float num)
{
    return num < 0;
}

bool IsLessThan1000(float num)
{
    return std::abs(num) < 1000;
}
}
