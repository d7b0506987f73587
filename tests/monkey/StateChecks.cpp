/*
 * Checks rules that the model must keep whatever the player does: amounts within their ranges, and
 * totals that agree with the entries they sum up. CheckState looks at the live model and the
 * services, while CheckSaveIsSound asks whether the models would pass the fitting to the content
 * with no repairs.
 */
#include "monkey/Checks.h"

#include "Game/Features/Staff/StaffService.h"
#include "Game/Features/Stands/StandsService.h"
#include "Game/Features/Van/VanService.h"
#include "Game/Models/ModelsFit.h"
#include "monkey/Shown.h"

#include <cmath>

namespace Testing
{
using namespace Game;

namespace
{
void CheckCounts(const GameHarness& game)
{
    const ModelGame& model = game.Model();
    // NaN fails the first comparison, and infinity passes it but fails the second.
    Expect(model.Ms >= 0 && std::isfinite(model.Ms), "the soft money is negative or not finite");
    Expect(model.Mh >= 0, "the hard money is negative");
    for (const ModelNeed* need : {&model.NeedHealth, &model.NeedMental, &model.NeedFood})
        Expect(need->Value >= 0 && need->Value <= 1, "a need is out of its range");
    // A detail with no entry counts as 0, so it passes.
    for (const ConfigStand* stand : game.Service<StandsService>().AllConfigs())
        Expect(model.Storage.DetailIdToCount.GetOr(stand->DetailId->Raw, 0) >= 0, "a stored count is negative");
}

void CheckCargo(const GameHarness& game)
{
    int sum = 0;
    for (const auto& [id, count] : game.Model().Storage.VanDetailIdToCount)
    {
        // Zero is a fault too: a detail that has left the van must have no entry at all.
        Expect(count > 0, "a count in the van is not positive");
        sum += count;
    }
    Expect(sum == game.Service<VanService>().CargoCountCurr(), "the van's total is not the sum of its cargo");
}

void CheckStaff(const GameHarness& game)
{
    int byPlayer = 0;
    int byStaff = 0;
    // Each order adds to one of the two counters, and adds 0 unless it is being repaired. Three
    // orders, one repaired by staff, one by the player and one waiting, give 1 and 1.
    for (const ModelOrder& order : game.Model().Orders.ActiveOrders)
        (order.IsRepairingByStaff ? byStaff : byPlayer) += order.IsRepairing;

    const auto& staff = game.Service<StaffService>();
    Expect(staff.CountBusy() == byStaff, "the busy staff disagree with the running repairs");
    // As the left side is at most 1, this also catches two repairs by the player at once.
    Expect((staff.IsPlayerBusy() ? 1 : 0) == byPlayer, "the player's being busy disagrees with the running repairs");
}
}

void CheckState(const GameHarness& game)
{
    CheckCounts(game);
    CheckCargo(game);
    CheckStaff(game);
}

void CheckSaveIsSound(const GameHarness& game)
{
    ModelsCtx save = game.Ctx().Models();
    // An empty list means that nothing had to be mended. Otherwise the first repair goes into the
    // message, which is why this throws by itself: Expect takes just a fixed text.
    if (const auto repairs = FitToContent(save, game.Configs()); !repairs.empty())
        throw std::runtime_error("the game's own save would be repaired: " + repairs.front());
}
}
