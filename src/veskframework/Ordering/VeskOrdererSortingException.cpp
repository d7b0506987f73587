/*
 * Builds the error for a failed sort and turns its details into text. The what() text is a fixed
 * short line; GetFullMsg adds the description, the batch key and the cause, which DescribeFailure
 * picks from the details that the thrower filled in.
 */
#include "veskframework/Ordering/VeskOrdererSortingException.h"

#include "veskframework/Common/VeskTypeName.h"

#include <fmt/core.h>

#include <utility>

namespace Vesk::inline Ordering
{
namespace
{
// Puts before and after around each name, so the cycle A, B, A reads "-> A -> B -> A ".
std::string ListNames(const std::vector<std::type_index>& types, const char* before, const char* after)
{
    std::string text;
    for (const std::type_index type : types)
        text += before + BareTypeName(type) + after;
    return text;
}
}

VeskOrdererSortingException::VeskOrdererSortingException(std::string desc, std::optional<int> systemsPriority,
                                                         std::optional<std::type_index> selfCyclicItem,
                                                         std::vector<std::type_index> cycle,
                                                         std::optional<std::type_index> issuePrevItem,
                                                         std::optional<std::type_index> issueNextItem,
                                                         std::vector<std::type_index> issueOrder)
    : std::runtime_error("failed to order, use editor tool menu to get more info"), Desc(std::move(desc)),
      SystemsPriority(systemsPriority), SelfCyclicItem(selfCyclicItem), Cycle(std::move(cycle)),
      IssuePrevItem(issuePrevItem), IssueNextItem(issueNextItem), IssueOrder(std::move(issueOrder))
{
}

std::string VeskOrdererSortingException::GetFullMsg() const
{
    const std::string priority = SystemsPriority ? std::to_string(*SystemsPriority) : "";
    return fmt::format("failed to order\ndesc: {}\nsystems priority: {}\ntype: {}", Desc, priority, DescribeFailure());
}

// The first cause that is filled in wins: a self-cycle, then a cycle, then a pair in the wrong
// order. The last needs both items and the order; otherwise the text is just "unknown".
std::string VeskOrdererSortingException::DescribeFailure() const
{
    if (SelfCyclicItem)
        return "self-cyclic\n" + BareTypeName(*SelfCyclicItem);
    if (!Cycle.empty())
        return "cycle\n" + ListNames(Cycle, "-> ", " ");
    if (!IssuePrevItem || !IssueNextItem || IssueOrder.empty())
        return "unknown";
    return fmt::format("unknown\n{} must go before {}.\nresulted order:\n{}", TypeName(*IssuePrevItem),
                       TypeName(*IssueNextItem), ListNames(IssueOrder, "", ",\n"));
}
}
