/*
 * Carries a money change to its readers as a signed amount and a cause, with fractions for soft
 * money and whole numbers for hard money.
 */
#pragma once

#include "Game/Features/Money/ESource.h"
#include "veskframework/Pools/VeskEntries.h"

namespace Game::inline Features::inline Money::inline Events
{
// The soft money changed.
struct MsChangedEv : Vesk::IVeskEntrySignal
{
    void Set(float delta, ESource source)
    {
        Delta = delta;
        Source = source;
    }

    // Negative when money is spent.
    float Delta = 0;
    ESource Source{};
};

// The hard money changed.
struct MhChangedEv : Vesk::IVeskEntrySignal
{
    void Set(int delta, ESource source)
    {
        Delta = delta;
        Source = source;
    }

    int Delta = 0;
    ESource Source{};
};
}
