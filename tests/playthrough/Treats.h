#pragma once

#include "playthrough/Errand.h"

namespace Testing
{
// Weighs the fast offers and the needs' options against what a typical order pays.
class Treats : public Errand
{
public:
    using Errand::Errand;

    bool TryOffer(float typicalRewardMs);
    bool TryRaiseNeed(float typicalRewardMs);

private:
    bool IsWorthTaking(const Game::Offer& offer, float typicalRewardMs) const;
    void ChooseBetterOrder(const Game::Offer& offer);
    void VisitNeed(Game::ENeed need, float typicalRewardMs);
};
}
