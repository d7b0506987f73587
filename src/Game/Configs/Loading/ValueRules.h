/*
 * Checks loaded content against simple rules, each of which ends in Require. ValuePlaces finds a
 * place by address and type, so a rule must be given the very object that was added, still where
 * it was then.
 */
#pragma once

#include "Game/Configs/Loading/ValuePlaces.h"

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace Game::inline Configs
{
// The kinds of rule that content must keep. Each takes the loaded values themselves, never copies, and throws a
// ContentError that names the place of the one that breaks it.
class ValueRules
{
public:
    explicit ValueRules(const ValuePlaces& places) : _places(places) {}

    // Looks the place up only when the rule is broken. A value that was never added then gives
    // std::out_of_range from the map instead of a ContentError.
    template <typename T>
    void Require(bool holds, const T& value, const std::string& fault) const
    {
        if (!holds)
            throw ContentError(_places.Of(value), fault);
    }

    template <typename... Numbers>
    void Positive(const Numbers&... values) const
    {
        (Require(values > 0, values, "must be above 0"), ...);
    }

    template <typename... Numbers>
    void NotNegative(const Numbers&... values) const
    {
        (Require(values >= 0, values, "must not be negative"), ...);
    }

    template <typename... Numbers>
    void Fraction(const Numbers&... values) const
    {
        (Require(values >= 0 && values <= 1, values, "must be from 0 to 1"), ...);
    }

    // Equal bounds pass. The place of max is read even when the rule holds, so max must have been
    // added.
    template <typename Number>
    void Range(const Number& min, const Number& max) const
    {
        NotNegative(min);
        const std::string& maxField = _places.Of(max).Field;
        // Keeps what follows the last dot: "Offer.CountMax" gives "CountMax". Without a dot, rfind
        // returns npos, adding 1 wraps to 0, and the whole name stays.
        Require(min <= max, min, "must not be above " + maxField.substr(maxField.rfind('.') + 1));
    }

    template <typename Number>
    void PositiveRange(const Number& min, const Number& max) const
    {
        Positive(min);
        Range(min, max);
    }

    template <typename List>
    void NotEmpty(const List& list) const
    {
        Require(!list.empty(), list, "must not be empty");
    }

    // Equal neighbours fail too. The key must give a reference into the row, as a member pointer
    // does, because a temporary has no place.
    template <typename Row, typename Key = std::identity>
    void Ascending(const std::vector<Row>& rows, Key key = {}) const
    {
        NotEmpty(rows);
        for (std::size_t i = 1; i < rows.size(); ++i)
        {
            const auto& value = std::invoke(key, rows[i]);
            Require(value > std::invoke(key, rows[i - 1]), value, "must be above the one before");
        }
    }

    template <typename Row, typename Weight = std::identity>
    void Weights(const std::vector<Row>& rows, Weight weight = {}) const
    {
        float sum = 0;
        for (const Row& row : rows)
        {
            NotNegative(std::invoke(weight, row));
            sum += std::invoke(weight, row);
        }
        // An empty list ends here as well, with a sum of 0, so the list itself needs a place.
        Require(sum > 0, rows, "must have a weight above 0");
    }

    template <typename Row, typename Id>
    void Unique(const std::vector<Row>& rows, Id id) const
    {
        for (auto row = rows.begin(); row != rows.end(); ++row)
        {
            const auto& value = std::invoke(id, *row);
            // Searches only the rows before this one, and getting the end of that search back
            // means no match. For ids 3, 5, 3 the last row is blamed.
            Require(std::ranges::find(rows.begin(), row, value, id) == row, value, "is used twice");
        }
    }

private:
    // Held by reference, so the places must outlive the rules.
    const ValuePlaces& _places;
};
}
