#pragma once

#include "Game/Features/Needs/Need.h"
#include "veskframework/Services/VeskServiceBase.h"

#include <vector>

namespace Game::inline Features::inline Needs
{
// The player's three needs, and the repair speed that they give while high.
class NeedsService final : public Vesk::VeskServiceBase
{
public:
    using Need = Needs::Need;

    Need& Health() { return Get(ENeed::Health); }
    Need& Mental() { return Get(ENeed::Mental); }
    Need& Food() { return Get(ENeed::Food); }

    // Throws std::out_of_range for a value that is no need.
    Need& Get(ENeed need);

    // Divides the duration of the player's repairs.
    float Buff() const;

private:
    void InitImpl(Vesk::IVeskServicesInitData& initData, Vesk::IVeskServicesContext& services) override;

    const ConfigNeeds* _configNeeds = nullptr;
    std::vector<Need> _needs;
};
}
