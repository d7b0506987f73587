/*
 * Derives from the game's services the figures on which a player decides: what can be bought, what
 * is left to pay, which orders wait and what they bring in. The references are bound once in the
 * constructor, while the figures are worked out anew on each call, so they follow the running
 * game, which must outlive this object.
 */
#include "playthrough/Business.h"

#include <algorithm>

namespace Testing
{
using namespace Game;

Business::Business(const GameHarness& game)
    : Configs(game.Configs()), Stats(game.Ctx().Models().Stats), Area(game.Service<AreaService>()),
      Offers(game.Service<FastOffersService>()), Money(game.Service<MoneyService>()),
      Orders(game.Service<OrdersService>()), Staff(game.Service<StaffService>()), Stands(game.Service<StandsService>()),
      Storage(game.Service<StorageService>()), Techs(game.Service<TechsService>()),
      Upgrades(game.Service<UpgradesService>()), Van(game.Service<VanService>()), _needs(game.Service<NeedsService>()),
      _time(game.Facilities().Time)
{
}

bool Business::CanAffordAnything() const
{
    // Serves both stands and upgrades, whose services share these method names and take Ms. Techs
    // cost Mh, and so have a test of their own.
    const auto sellsForMs = [this](const auto& seller) {
        return std::ranges::any_of(seller.AllConfigs(), [&](const auto* item) {
            return !seller.IsMaxLvl(*item) && seller.GetNextLvlCostMs(*item) <= Money.Ms();
        });
    };
    const auto isAffordable = [this](const ConfigTech* tech) {
        return !Techs.IsMaxLvl(*tech) && Techs.GetNextLvlCostMh(*tech) <= Money.Mh();
    };
    return sellsForMs(Stands) || sellsForMs(Upgrades) || std::ranges::any_of(Techs.AllConfigs(), isAffordable) ||
           Area.CanRelocate(Money.Ms());
}

float Business::MsLeftToSpend() const
{
    // With 1000 required in the area, a relocation at 500, and 300 and 200 spent on two stands,
    // 1000 is left.
    float ms = Area.MsReqTotal() + Area.Config().NextAreaChangeCostMs;
    for (const ConfigStand* stand : Stands.AllConfigs())
        ms -= Stands.GetSpentMs(*stand);
    return ms;
}

std::vector<int> Business::WaitingOrders() const
{
    std::vector<int> ids = Orders.ActiveOrdersIds();
    std::erase_if(ids, [this](int id) { return Orders.IsRepairing(id); });
    // The sort is stable, so orders with equal rewards keep their places from the active list.
    std::ranges::stable_sort(ids, std::greater(), [this](int id) { return Orders.GetRewardMs(id); });
    return ids;
}

// Below zero when the waiting orders need more than there is: 3 stored and 1 in the van, against
// needs of 2 and 4, give -2.
int Business::GetSpareCount(const ConfigDetailId& id) const
{
    int count = Storage.GetCount(id) + Van.GetCount(id);
    for (const int orderId : WaitingOrders())
        for (int idx = 0; idx < Orders.GetDetailsIdsCount(orderId); ++idx)
            if (&Orders.GetDetailId(orderId, idx) == &id)
                count -= Orders.GetDetailCount(orderId, idx);
    return count;
}

float Business::GetDetailsCostMs(int orderId) const
{
    return SumOverDetails(orderId, &ConfigStand::DetailCostMs);
}

// A reward of 100 for 2 units that cost 20 and take 5 seconds each gives (100 - 40) / 10 = 6. The
// order must have details with a repair time, or the divisor is zero.
float Business::GetProfitPerSec(int orderId) const
{
    const float profit = Orders.GetRewardMs(orderId) - GetDetailsCostMs(orderId);
    return profit / SumOverDetails(orderId, &ConfigStand::DetailRepairDuration);
}

float Business::SumOverDetails(int orderId, float ConfigStand::*perUnit) const
{
    float sum = 0;
    for (int idx = 0; idx < Orders.GetDetailsIdsCount(orderId); ++idx)
    {
        const ConfigStand& stand = Stands.GetConfig(Orders.GetDetailId(orderId, idx));
        sum += stand.*perUnit * static_cast<float>(Orders.GetDetailCount(orderId, idx));
    }
    return sum;
}
}
