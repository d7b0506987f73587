#pragma once

#include "playthrough/Business.h"
#include "playthrough/Hands.h"
#include "playthrough/Timeline.h"

namespace Testing
{
// What a player does and leaves undone, so that two ways of playing can be compared.
struct Habits
{
    bool Repairs = true;
    bool HiresStaff = true;
    bool TendsNeeds = true;
    bool TakesOffers = true;
};

// One side of the player's work. Each Try… of a subclass is false, and takes no time, if there is nothing to do.
class Errand
{
public:
    // What all errands share.
    struct Means
    {
        const Testing::Habits& Habits;
        const Testing::Business& Business;
        Testing::Hands& Hands;
        Testing::Timeline& Timeline;
    };

    explicit Errand(const Means& means)
        : _habits(means.Habits), _business(means.Business), _hands(means.Hands), _timeline(means.Timeline)
    {
    }

protected:
    const Habits& _habits;
    const Business& _business;
    Hands& _hands;
    Timeline& _timeline;
};
}
