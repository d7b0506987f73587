/*
 * Cuts seconds down to whole minutes: 59 gives 0, 119 gives 1.
 */
#pragma once

namespace Game::inline Features::inline Analytics
{
inline int ToWholeMinutes(int secs)
{
    return secs / 60;
}
}
