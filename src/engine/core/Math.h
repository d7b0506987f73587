#pragma once

#include <glm/vec2.hpp>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

namespace Engine
{
using Vec2 = glm::vec2;

// Truncates towards zero. Saturates at the limits of int; not-a-number gives 0.
inline int ToInt(float value)
{
    constexpr float LIMIT = 2147483648.0f;
    if (std::isnan(value))
        return 0;
    if (value >= LIMIT)
        return std::numeric_limits<int>::max();
    return value <= -LIMIT ? std::numeric_limits<int>::min() : static_cast<int>(value);
}

inline int AddSaturated(int value, int delta)
{
    constexpr int MAX = std::numeric_limits<int>::max();
    constexpr int MIN = std::numeric_limits<int>::min();
    if (delta > 0 && value > MAX - delta)
        return MAX;
    return delta < 0 && value < MIN - delta ? MIN : value + delta;
}

// Halves go to the even neighbour.
inline int RoundToInt(float value)
{
    return ToInt(std::nearbyint(value));
}
inline int FloorToInt(float value)
{
    return ToInt(std::floor(value));
}
inline int CeilToInt(float value)
{
    return ToInt(std::ceil(value));
}

// Not-a-number gives 0.
inline float Clamp01(float value)
{
    return value > 0 ? std::min(value, 1.0f) : 0.0f;
}

inline float Lerp(float from, float to, float t)
{
    return from + (to - from) * t;
}
inline float SqrLength(Vec2 v)
{
    return v.x * v.x + v.y * v.y;
}

// An upright rectangle. Throughout the engine y points up, so Min is the bottom-left corner.
struct Rect
{
    Vec2 Min{};
    Vec2 Size{};

    static Rect Between(Vec2 min, Vec2 max) { return {min, max - min}; }

    Vec2 Max() const { return Min + Size; }
    Vec2 Center() const { return Min + Size * 0.5f; }
    bool IsEmpty() const { return Size.x <= 0 || Size.y <= 0; }

    // The left and bottom edges belong to the rectangle; the right and top edges do not.
    bool Contains(Vec2 p) const { return p.x >= Min.x && p.y >= Min.y && p.x < Max().x && p.y < Max().y; }

    Vec2 Clamp(Vec2 p) const
    {
        return {std::max(Min.x, std::min(p.x, Max().x)), std::max(Min.y, std::min(p.y, Max().y))};
    }

    Rect Intersection(const Rect& other) const { return Between(Clamp(other.Min), Clamp(other.Max())); }

    bool operator==(const Rect&) const = default;
};

// Distances inwards from the four sides of a rectangle.
struct Insets
{
    float Left = 0;
    float Top = 0;
    float Right = 0;
    float Bottom = 0;

    static constexpr Insets All(float value) { return {value, value, value, value}; }

    bool operator==(const Insets&) const = default;
};

// A colour with straight alpha, each channel from 0 to 1.
struct Color
{
    float R = 1;
    float G = 1;
    float B = 1;
    float A = 1;

    static constexpr Color FromRgb(std::uint32_t rgb)
    {
        return {(rgb >> 16 & 0xFF) / 255.0f, (rgb >> 8 & 0xFF) / 255.0f, (rgb & 0xFF) / 255.0f};
    }

    constexpr Color WithAlpha(float alpha) const { return {R, G, B, alpha}; }
    constexpr Color operator*(const Color& other) const { return {R * other.R, G * other.G, B * other.B, A * other.A}; }

    // The four channels as bytes, red highest.
    std::uint32_t ToRgba() const
    {
        const auto byte = [](float channel) { return static_cast<std::uint32_t>(RoundToInt(Clamp01(channel) * 255)); };
        return byte(R) << 24 | byte(G) << 16 | byte(B) << 8 | byte(A);
    }

    bool operator==(const Color&) const = default;
};
}
