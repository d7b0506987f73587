/*
 * Draws an order unit by unit from a shrinking pool of stands, so that limits on kinds and on
 * units of one kind hold without redraws.
 */
#include "Game/Features/Orders/OrderDetailsDraw.h"

#include "Game/Helpers/MiscExtensions.h"

namespace Game::inline Features::inline Orders
{
const OrderDetailsDraw::Details& OrderDetailsDraw::GenerateDetails(const std::vector<const ConfigStand*>& stands,
                                                                   int idsCount, int totalCount,
                                                                   Engine::IRandom& random)
{
    _tempStands = stands;
    _tempDetailsIds.Clear();

    // The pool runs dry when every chosen kind has reached its limit; the order is then smaller.
    for (int unit = 0; unit < totalCount && !_tempStands.empty(); ++unit)
    {
        const ConfigStand* stand = MiscExtensions::GetRandom(_tempStands, random);
        const int count = ++_tempDetailsIds.GetOrAdd(stand->DetailId);
        // With idsCount 2, drawing A and then B drops C from the pool, and later units are A or B.
        // An idsCount of 0 never matches, so nothing is dropped.
        if (count == 1 && _tempDetailsIds.Count() == idsCount)
            std::erase_if(_tempStands, [&](const auto* other) { return !_tempDetailsIds.Contains(other->DetailId); });
        // A kind with a limit of 1 leaves after its first draw.
        if (count == stand->DetailMaxCountInOrder)
            std::erase(_tempStands, stand);
    }
    return _tempDetailsIds;
}
}
