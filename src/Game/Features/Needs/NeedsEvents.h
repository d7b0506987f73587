#pragma once

#include "Game/Configs/ENeed.h"
#include "veskframework/Pools/VeskEntries.h"

namespace Game::inline Features::inline Needs::inline Events
{
// A need changed. Delta is the change asked for, before the value was clamped.
struct NeedChangedEv : Vesk::IVeskEntrySignal
{
    void Set(ENeed need, float delta, bool isBuffChanged)
    {
        Need = need;
        Delta = delta;
        IsBuffChanged = isBuffChanged;
    }

    ENeed Need{};
    float Delta = 0;
    bool IsBuffChanged = false;
};

// The options on offer for a need were drawn or withdrawn.
struct NeedOptionsChangedEv : Vesk::IVeskEntrySignal
{
    void Set(ENeed need) { Need = need; }

    ENeed Need{};
};

// An option was bought. Need is that of its first effect.
struct NeedOptionAppliedEv : Vesk::IVeskEntrySignal
{
    void Set(ENeed need) { Need = need; }

    ENeed Need{};
};
}
