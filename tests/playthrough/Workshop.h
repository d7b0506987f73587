#pragma once

#include "playthrough/Errand.h"

namespace Testing
{
// Takes the best of the customers, has their cars repaired, and keeps the storage filled.
class Workshop : public Errand
{
public:
    using Errand::Errand;

    bool TryStartRepair();
    bool TryTakeOrder();
    bool TryRestock();

    // The coins to keep for the details and the fees of the orders in hand.
    float ReserveMs() const;

    // What the latest orders paid, on average.
    float TypicalRewardMs() const { return _typicalRewardMs; }

private:
    std::optional<int> FindOrderToLoad() const;
    const Game::ConfigDetailId* FindDetailToLoad(int spareBelow) const;
    void SendVan(const Engine::Component& van);

    float _typicalRewardMs = 0;
};
}
