#pragma once

#include <string>

namespace Game::inline Helpers
{
// How to write a number out in full.
struct DecimalFormat
{
    int MinFracDigits = 0;
    int MaxFracDigits = 0;

    // The number is first multiplied by ten to this power, without any rounding error: 2 gives percent.
    int Shift = 0;
};

// Takes the seven significant digits that a float holds and rounds them, halves away from zero, so that 0.35f
// counts as the 0.35 it was meant to be. The separator is "." in any locale, and a zero carries no sign.
std::string DecimalText(float num, DecimalFormat format);
}
