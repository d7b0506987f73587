/*
 * Names the causes that a money change carries in its event.
 */
#pragma once

namespace Game::inline Features::inline Money
{
// Who changed the money.
enum class ESource
{
    Order,
    Stand,
    Storage,
    Van,
    Upgrade,
    Tech,
    Needs,
    Washing,
    FastOffer,
    AreaChange,
    Qa,
};
}
