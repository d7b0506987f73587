#pragma once

#include "support/GameHarness.h"

namespace Bench
{
// The shipped game half-way through: a dozen orders, the player and all the staff repairing, the van on the road and
// an offer waiting. Throws if the content no longer allows that.
class MidGame : public Testing::GameHarness
{
public:
    MidGame();

    // Throws unless all of the above still holds.
    void CheckBusy() const;

private:
    void FillGarage();
};
}
