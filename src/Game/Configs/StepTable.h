#pragma once

#include <cstddef>
#include <vector>

namespace Game::inline Configs
{
// The last row whose key is not above the value; the first row also covers everything below its own key.
// Throws std::out_of_range for a table without rows.
template <typename Row>
const Row& GetStepRow(const std::vector<Row>& rows, float Row::*key, float value)
{
    std::size_t next = 1;
    while (next < rows.size() && !(rows[next].*key > value))
        ++next;
    return rows.at(next - 1);
}
}
