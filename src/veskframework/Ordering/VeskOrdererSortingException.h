/*
 * Carries the details of a failed sort as public fields, of which a thrower fills only those that
 * fit its failure.
 */
#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <typeindex>
#include <vector>

namespace Vesk::inline Ordering
{
// Says why a group of systems has no valid order.
class VeskOrdererSortingException : public std::runtime_error
{
public:
    VeskOrdererSortingException(std::string desc, std::optional<int> systemsPriority,
                                std::optional<std::type_index> selfCyclicItem = {},
                                std::vector<std::type_index> cycle = {},
                                std::optional<std::type_index> issuePrevItem = {},
                                std::optional<std::type_index> issueNextItem = {},
                                std::vector<std::type_index> issueOrder = {});

    std::string GetFullMsg() const;

    std::string Desc;
    // The key of the batch being sorted, empty in the checks before batching and 0 in the final
    // check.
    std::optional<int> SystemsPriority;
    std::optional<std::type_index> SelfCyclicItem;
    // Runs from predecessor to successor, starting with the item that closes the cycle.
    std::vector<std::type_index> Cycle;
    // Must run before IssueNextItem but stands after it in IssueOrder.
    std::optional<std::type_index> IssuePrevItem;
    std::optional<std::type_index> IssueNextItem;
    std::vector<std::type_index> IssueOrder;

private:
    std::string DescribeFailure() const;
};
}
