/*
 * Sums and searches lists, picks items at random, plain or weighted, and moves items out of
 * vectors. The weighted pick and the normalising both build on SumAll, while the Pop functions all
 * end in PopAt and rely on its bounds check. Randomness comes from the caller's IRandom, and
 * nothing here keeps state between calls.
 */
#pragma once

#include "engine/core/Random.h"

#include <algorithm>
#include <functional>
#include <iterator>
#include <span>
#include <stdexcept>
#include <vector>

// Helpers for lists, and random picks from them. Taking an item from an empty list throws std::out_of_range.
namespace Game::inline Helpers::MiscExtensions
{
template <typename List, typename Value = std::identity>
float SumAll(const List& items, Value value = {})
{
    float sum = 0;
    for (const auto& item : items)
        sum += std::invoke(value, item);
    return sum;
}

// -1 for an empty list. A draw of exactly the whole sum gives the last index, whatever its weight.
template <typename List, typename Weight = std::identity>
int GetRandomIdxInWeightedSpread(const List& items, Engine::IRandom& random, Weight weight = {})
{
    // The loop below calls weight again on the same items, so it must return the same values both
    // times.
    const float draw = random.Float(0, SumAll(items, weight));
    float runningSum = 0;
    int index = -1;
    // With weights 1, 3 and 6 and a draw of 3.5, the running sum goes 1, then 4, which passes the
    // draw, so the index is 1. The strict comparison lets a draw of 0 pass over a leading zero
    // weight.
    for (const auto& item : items)
    {
        ++index;
        runningSum += std::invoke(weight, item);
        if (runningSum > draw)
            break;
    }
    return index;
}

inline void NormalizeSpread(std::span<float> spread)
{
    // Taken before the loop changes any weight: 1 and 3 become 0.25 and 0.75. The sum must not be
    // 0, as it is the divisor.
    const float sum = SumAll(spread);
    for (float& weight : spread)
        weight /= sum;
}

// The result refers into items, so it must not outlive the list.
template <typename List>
const auto& GetRandom(const List& items, Engine::IRandom& random)
{
    return items.at(random.Int(0, static_cast<int>(items.size())));
}

template <typename T>
T PopAt(std::vector<T>& items, std::size_t index)
{
    // A bad index throws here, before the vector has changed.
    T item = std::move(items.at(index));
    items.erase(items.begin() + static_cast<std::ptrdiff_t>(index));
    return item;
}

template <typename T>
T PopRandom(std::vector<T>& items, Engine::IRandom& random)
{
    return PopAt(items, random.Int(0, static_cast<int>(items.size())));
}

template <typename T>
T PopFirst(std::vector<T>& items)
{
    return PopAt(items, 0);
}

template <typename T>
T PopLast(std::vector<T>& items)
{
    // For an empty vector the subtraction wraps to the largest size_t, which PopAt rejects.
    return PopAt(items, items.size() - 1);
}

template <typename List, typename T>
bool Contains(const List& items, const T& item)
{
    return std::find(std::begin(items), std::end(items), item) != std::end(items);
}

template <typename List, typename T>
bool Has(const List& items, const T& item)
{
    return Contains(items, item);
}

template <typename List, typename T>
int CountOf(const List& items, const T& val)
{
    return static_cast<int>(std::count(std::begin(items), std::end(items), val));
}

template <typename T, typename List>
void AddRangeInRandomOrder(std::vector<T>& items, const List& source, int countOfEach, Engine::IRandom& random)
{
    // The pool is complete before items grows, so source may be items itself. Two copies of {a, b}
    // make a pool of four, drawn without replacement and added after what items already holds.
    std::vector<T> pool;
    for (int copy = 0; copy < countOfEach; ++copy)
        std::ranges::copy(source, std::back_inserter(pool));
    while (!pool.empty())
        items.push_back(PopRandom(pool, random));
}
}
