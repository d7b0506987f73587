#pragma once

#include <string>

// The compact form of money and counts: 1234 as "1.2K".
namespace Game::inline Helpers::StrNumbExtension
{
// From a thousand upwards the digits are cut, never rounded up: 999999 is "999.9K".
std::string StrNumb(float num, int fracCount, bool shrinkZeros);
std::string StrNumb(int num, int fracCount, bool shrinkZeros);

// The form of every label: one fraction digit, zeros shrunk.
std::string StrNumbStd(float num);
std::string StrNumbStd(int num);

// At most three significant digits.
std::string StrNumbLength3(float num, int maxFracCount);
std::string StrNumbLength3(int num, int maxFracCount);

// The number of digits before the point, less one; 0 for a number that is not finite.
int GetNumberLength(float num);

// 1 for thousands, 2 for millions and so on.
int GetRank(float num);

// Throws std::out_of_range for a rank without a letter.
char GetCharRank(int rank);

// Cuts the last digits until at most targLength are left.
int ChangeNumberLength(int num, int targLength);

// Removes the trailing zeros. Throws std::invalid_argument for 0.
int ShrinkZeros(int num);

// 1 when y is not positive.
float Pow(float x, int y);

bool IsNegative(float num);
bool IsLessThan1000(float num);
}
