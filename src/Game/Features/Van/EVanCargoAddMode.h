#pragma once

namespace Game::inline Features::inline Van
{
// How many units one tap loads into the van: one, five, or all that the money pays for.
enum class EVanCargoAddMode
{
    X1,
    X5,
    Max,
};
}
