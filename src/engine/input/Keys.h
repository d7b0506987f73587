#pragma once

#include <string>

namespace Engine
{
// The letter keys and the digit keys of the main row, each with the value of its capital or digit.
enum class EKey : char
{
    // clang-format off
    Alpha0 = '0', Alpha1, Alpha2, Alpha3, Alpha4, Alpha5, Alpha6, Alpha7, Alpha8, Alpha9,
    A = 'A', B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    // clang-format on
};

// The member's name: "M", "Alpha1".
inline std::string KeyName(EKey key)
{
    return std::string(key < EKey::A ? "Alpha" : "") + static_cast<char>(key);
}
}
