/*
 * Registers pictures of the order, repair and storage screens. A shot's Save builds the models to
 * start from, and its Play drives the running game to the screen. The saves build on one another:
 * VanGoingSave alters BusySave, which fills its lists through AddOrder and StartRepair.
 * Constructing SHOTS adds the entries to AllShots, where main finds them.
 */
#include "Game/Features/Screens/ScreensCommands.h"
#include "Game/UI/Orders/UiOrdersActiveScreen.h"
#include "Game/UI/Orders/UiOrdersPendedScreen.h"
#include "Game/UI/Storage/UiStorageScreen.h"
#include "shots/Shot.h"

namespace Testing
{
namespace
{
using namespace Game;

// The cast comes before the subtraction, so an empty list gives -1 and not a huge unsigned number.
int LastArea(const ConfigsCtx& configs)
{
    return static_cast<int>(configs.Areas.Areas.size()) - 1;
}

// Needs three each of `kindsCount` kinds, from the area's stand `firstStand` on.
ModelOrder& AddOrder(ModelsCtx& save, bool isPended, int lvl, int firstStand, int kindsCount, float rewardMs)
{
    ModelOrders& orders = save.Game->Orders;
    const int id = orders.NextOrderId++;
    ModelOrder order{
        .Id = id, .Lvl = lvl, .CarIdx = (id + 1) % 3, .IsPended = isPended, .PendedSecsLeft = 30, .RewardMs = rewardMs};
    for (int i = 0; i < kindsCount; ++i)
    {
        // Kinds are picked by position, so firstStand + kindsCount must not pass the number of
        // stands: 2 + 4 needs six.
        order.DetailsIds.push_back(save.Game->Stands.DetailIdToLvl.begin()[firstStand + i].first);
        order.DetailsCounts.push_back(3);
    }
    return (isPended ? orders.PendedOrders : orders.ActiveOrders).emplace_back(order);
}

// The length is fixed at 20 seconds, so a repair with 9 left is 55% done.
void StartRepair(ModelOrder& order, bool isByStaff, float secsLeft)
{
    order.IsRepairing = true;
    order.IsRepairingByStaff = isByStaff;
    order.RepairDuration = 20;
    order.RepairSecsLeft = secsLeft;
}

ModelsCtx QuietSave(const ConfigsCtx& configs)
{
    ModelsCtx save = SaveAt(configs, {});
    save.Game->Orders.SecsBeforeNextOrder = 10;
    return save;
}

// Long lists, a van with every kind, and stocks from none to far too many.
ModelsCtx BusySave(const ConfigsCtx& configs)
{
    ModelsCtx save = SaveAt(configs, {.Area = LastArea(configs), .Progress = 1, .Ms = 888'800});
    ModelStorage& storage = save.Game->Storage;
    int idx = 0;
    for (const auto& [id, lvl] : save.Game->Stands.DetailIdToLvl)
    {
        // Both arrays hold six values, and at() throws on a seventh kind. The index moves on only
        // in the second Set, so a kind takes the same place in both.
        storage.DetailIdToCount.Set(id, std::array{128, 14, 3, 25, 1, 0}.at(idx));
        storage.VanDetailIdToCount.Set(id, std::array{1, 10, 1, 1, 1, 2}.at(idx++));
    }

    AddOrder(save, false, 4, 0, 4, 3'555'200);
    AddOrder(save, false, 3, 2, 4, 888'800);
    StartRepair(AddOrder(save, false, 2, 0, 2, 54'300), true, 9);
    AddOrder(save, false, 1, 0, 1, 88'800'000);
    // Levels cycle from 4 down to 0 and kinds from 4 down to 1. The reward falls from 888,800 to
    // about 21,678 at i = 1 and about 113 at i = 14, which gives numbers of very different widths.
    for (int i = 0; i < 15; ++i)
        AddOrder(save, true, 4 - i % 5, i % 3, 4 - i % 4, 888'800.0f / static_cast<float>(1 + i * i * 40));
    return save;
}

ModelsCtx VanGoingSave(const ConfigsCtx& configs)
{
    ModelsCtx save = BusySave(configs);
    save.Game->Storage.VanSecsLeft = 3;
    std::list<ModelOrder>& active = save.Game->Orders.ActiveOrders;
    // Copies the last order, the one worth 88,800,000, to the front; dropping the original then
    // keeps four orders and no id twice.
    StartRepair(active.emplace_front(active.back()), false, 19.9f);
    active.pop_back();
    return save;
}

template <typename T>
void Open(GameHarness& game)
{
    // The signal is written between frames, so the game needs steps to read it and show the
    // screen.
    game.Send<ScreenShowCmd>().Set<T>(true);
    game.Step(3);
}

void TakeFirstOrder(GameHarness& game)
{
    Open<UiOrdersPendedScreen>(game);
    game.Tap("Take");
    Open<UiOrdersActiveScreen>(game);
}

void OpenStorageInMaxMode(GameHarness& game)
{
    Open<UiStorageScreen>(game);
    game.Tap("ModeMax");
}

const ShotList SHOTS{
    {.Name = "orders-new", .Play = Open<UiOrdersPendedScreen>},
    {.Name = "orders-empty", .Save = QuietSave, .Play = Open<UiOrdersPendedScreen>},
    {.Name = "orders-late", .Save = BusySave, .Play = Open<UiOrdersPendedScreen>},
    {.Name = "repairs-new", .Play = TakeFirstOrder},
    {.Name = "repairs-empty", .Play = Open<UiOrdersActiveScreen>},
    {.Name = "repairs-late", .Save = BusySave, .Play = Open<UiOrdersActiveScreen>},
    {.Name = "repairs-van-going", .Save = VanGoingSave, .Play = Open<UiOrdersActiveScreen>},
    {.Name = "storage-new", .Play = Open<UiStorageScreen>},
    {.Name = "storage-late", .Save = BusySave, .Play = OpenStorageInMaxMode},
    {.Name = "storage-van-going", .Save = VanGoingSave, .Play = Open<UiStorageScreen>},
};
}
}
