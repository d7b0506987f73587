/*
 * Loads, unloads and sends the van by commands and checks cargo, cost and stock. Loading is free
 * and only limited; the money is taken when the van is sent, and the goods reach the storage when
 * the trip ends. Each helper sends one command and runs one frame, in which no time passes, so
 * Pass alone moves the van.
 */
#include "Game/Features/SimulationTest.h"
#include "Game/Features/Van/VanCommands.h"
#include "Game/Features/Van/VanService.h"

namespace Game
{
namespace
{
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;

using enum EVanCargoAddMode;

class VanTest : public SimulationTest
{
protected:
    // Tyres cost 10 and oil 20; the storage holds 10 and 6 of them, and the van 10 in all.
    ModelsCtx SaveWithStock(float ms, int tyres, int oil) const
    {
        ModelsCtx save = SaveAt({.Ms = ms});
        save.Game->Storage.DetailIdToCount = {{"tyre", tyres}, {"oil", oil}};
        return save;
    }

    void Load(std::string_view raw, EVanCargoAddMode mode)
    {
        Send<VanCargoAddCmd>().Set(Detail(raw), mode);
        Frame();
    }

    // A null id unloads the whole van; otherwise one unit of the detail goes.
    void Unload(const ConfigDetailId* id)
    {
        Send<VanCargoRemoveCmd>().Set(id);
        Frame();
    }

    void SendOff()
    {
        Send<VanSendCmd>();
        Frame();
    }

    VanService& Van() const { return Service<VanService>(); }

    std::vector<std::pair<std::string, int>> Cargo() const
    {
        const auto& cargo = Model().Storage.VanDetailIdToCount;
        return {cargo.begin(), cargo.end()};
    }
};

TEST_F(VanTest, ALoadIsLimitedByModeMoneyVanAndStorage)
{
    // One oil is loaded before the tyres, so it takes one of the van's ten places and 20 of the
    // money. With 59 that leaves 39, enough for 3 tyres; with 5 the remainder is negative and must
    // give 0. Twelve stored tyres exceed the limit of 10 and must also give 0, not a negative
    // load.
    const struct
    {
        const char* Name;
        EVanCargoAddMode Mode;
        float Ms;
        int StoredTyres;
        int Loaded;
    } cases[] = {
        {"one, whatever the money", X1, 0, 0, 1},
        {"five", X5, 0, 0, 5},
        {"five with room for three", X5, 0, 7, 3},
        {"an overfull storage", X1, 0, 12, 0},
        {"what the money left after the oil buys", Max, 59, 0, 3},
        {"less money than the oil costs", Max, 5, 0, 0},
        {"more units than an int holds, into the van's room", Max, 1e30f, 0, 9},
    };
    for (const auto& each : cases)
    {
        SCOPED_TRACE(each.Name);
        Start(SaveWithStock(each.Ms, each.StoredTyres, 0));
        Load("oil", X1);
        Load("tyre", each.Mode);
        EXPECT_EQ(Van().GetCount(Detail("tyre")), each.Loaded);
        EXPECT_EQ(Van().SendCostMs(), 20 + 10 * each.Loaded);
    }
}

TEST_F(VanTest, AnOrderLoadsAllThatItNeedsAndUnloadingGoesByOneOrAll)
{
    ModelsCtx save = SaveWithStock(0, 5, 0);
    const int id = AddActiveOrder(save, 3);
    Start(save);
    Load("oil", X1);
    // The order needs 3 tyres and gets them all despite the 5 in stock. The second command adds
    // only 2, since 5 stored and 5 loaded fill the storage limit of 10.
    for (const int expected : {3, 5})
    {
        Send<VanCargoAddCmd>().Set(id);
        Frame();
        EXPECT_THAT(Cargo(), ElementsAre(Pair("oil", 1), Pair("tyre", expected)));
    }

    Unload(&Detail("oil"));
    // Unloading a detail that is no longer aboard does nothing.
    Unload(&Detail("oil"));
    Unload(&Detail("tyre"));
    EXPECT_THAT(Cargo(), ElementsAre(Pair("tyre", 4)));

    Unload(nullptr);
    EXPECT_THAT(Cargo(), IsEmpty());
    EXPECT_EQ(Van().CargoCountCurr(), 0);
    EXPECT_EQ(Van().SendCostMs(), 0);
}

TEST_F(VanTest, ATripIsPaidOnceLocksTheCargoAndSurvivesARestart)
{
    Start(SaveWithStock(49, 1, 0));
    SendOff();
    Load("tyre", X5);
    SendOff();
    // Covers two refusals: the empty van, and five tyres for 50 with only 49 at hand.
    ASSERT_FALSE(Van().IsGoing());

    SetMs(50);
    SendOff();
    ASSERT_TRUE(Van().IsGoing());
    EXPECT_EQ(Model().Ms, 0);

    // None of the next three commands may touch a van on its way: the 500 and the cost of 50 stay
    // as they are.
    SetMs(500);
    Load("oil", X1);
    Unload(nullptr);
    SendOff();
    Pass(7.5f);
    Restart();
    EXPECT_EQ(Model().Ms, 500);
    EXPECT_EQ(Van().SendCostMs(), 50);
    // The trip takes 10 seconds, 5 each way, so 7.5 is halfway back.
    EXPECT_EQ(Van().GetPathPos().Position, 0.5f);
    EXPECT_TRUE(Van().GetPathPos().IsComingBack);

    // Stops one frame short of the arrival to pin down the exact frame of the delivery.
    Pass(2.5f - DELTA);
    EXPECT_EQ(Stored("tyre"), 1);
    Pass(DELTA);
    EXPECT_EQ(Stored("tyre"), 6);
    EXPECT_EQ(Stored("oil"), 0);
    EXPECT_THAT(Cargo(), IsEmpty());
    EXPECT_FALSE(Van().IsGoing());
}

TEST_F(VanTest, AnAddCommandWithoutAModeThrows)
{
    Start();
    // Only the id is set. The unset mode has no text, hence the two spaces in the message.
    Send<VanCargoAddCmd>().Id = &Detail("tyre");
    EXPECT_THAT([this] { Frame(); }, testing::ThrowsMessage<std::invalid_argument>("mode  is not supported"));
}
}
}
