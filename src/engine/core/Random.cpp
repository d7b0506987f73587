/*
 * Maps 64-bit draws from a seeded state onto a range of whole numbers or floats.
 */
#include "engine/core/Random.h"

#include <algorithm>

namespace Engine
{
int Random::Int(int min, int max)
{
    if (max <= min)
        return min;

    // In 64 bits, because the widest span, 4294967295, overflows an int.
    const auto span = static_cast<std::uint64_t>(std::int64_t{max} - min);
    return static_cast<int>(min + static_cast<std::int64_t>(NextBits() % span));
}

float Random::Float(float min, float max)
{
    // Dividing by the largest 24-bit value lets t reach both 0 and 1.
    constexpr std::uint64_t STEPS = (1 << 24) - 1;
    const double t = static_cast<double>(NextBits() & STEPS) / STEPS;
    const auto value = static_cast<float>(min + (static_cast<double>(max) - min) * t);
    // Ordering the bounds allows min above max.
    return std::clamp(value, std::min(min, max), std::max(min, max));
}

// The SplitMix64 generator.
std::uint64_t Random::NextBits()
{
    std::uint64_t bits = _state += 0x9E3779B97F4A7C15;
    bits = (bits ^ bits >> 30) * 0xBF58476D1CE4E5B9;
    bits = (bits ^ bits >> 27) * 0x94D049BB133111EB;
    return bits ^ bits >> 31;
}
}
