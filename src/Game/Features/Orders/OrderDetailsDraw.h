#pragma once

#include "Game/Configs/ConfigStand.h"
#include "Game/Models/OrderedMap.h"
#include "engine/core/Random.h"

#include <vector>

namespace Game::inline Features::inline Orders
{
// Draws the details that a new order asks for. It reuses its lists, so a result lasts until the next draw.
class OrderDetailsDraw
{
public:
    using Details = OrderedMap<const ConfigDetailId*, int>;

    // At most totalCount units of at most idsCount kinds (0 for any number), in the order first drawn.
    const Details& GenerateDetails(const std::vector<const ConfigStand*>& stands, int idsCount, int totalCount,
                                   Engine::IRandom& random);

private:
    std::vector<const ConfigStand*> _tempStands;
    Details _tempDetailsIds;
};
}
