#pragma once

#include <cstdint>

namespace Engine
{
// A uniform random source.
class IRandom
{
public:
    virtual ~IRandom() = default;

    // From min up to but not including max; min when max is not above it.
    virtual int Int(int min, int max) = 0;

    // From min to max, both included.
    virtual float Float(float min, float max) = 0;

    // From 0 to 1, both included.
    float Value() { return Float(0, 1); }
};

// The engine's random source. A seed gives the same draws on every machine.
class Random final : public IRandom
{
public:
    explicit Random(std::uint64_t seed) : _state(seed) {}

    int Int(int min, int max) override;
    float Float(float min, float max) override;

private:
    std::uint64_t NextBits();

    std::uint64_t _state;
};
}
