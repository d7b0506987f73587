#pragma once

#include "Game/Helpers/StrNumbExtension.h"
#include "engine/core/Math.h"

#include <string>
#include <string_view>

// Timers, percentages and rich-text tags. No result depends on the C locale.
namespace Game::inline Helpers::StrHelper
{
// Fractions of a second are dropped, and a negative time counts as 0.
std::string StrTimeHMS(float rawSecs);
std::string StrTimeHM(float rawSecs);

// The minutes go on past 60.
std::string StrTimeMS(float rawSecs);

// The nearest whole number of hours or minutes, halves to even.
std::string StrTimeHours(float secs);
std::string StrTimeMins(float secs);

std::string IntToTwoDigitStr(int val);

// A whole percentage, halves away from zero: 0.456 is "46%".
std::string StrPercent(float fraction);

// The same, always with a sign: "+15%", "-5%".
std::string StrPercentSigned(float fraction);

// With as many fraction digits as it needs: "3", "0.5".
std::string StrFloat(float num);

std::string UiSizePercent(const std::string& str, float percent);
std::string UiColor(const std::string& str, Engine::Color color);
std::string UiCaps(const std::string& str);

bool IsEmpty(std::string_view s);
bool IsNotEmpty(std::string_view s);

using StrNumbExtension::IsNegative;
}
