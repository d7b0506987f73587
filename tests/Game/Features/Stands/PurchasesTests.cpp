/*
 * Buys stands, upgrades and techs in the running simulation and checks money, levels and traits. A
 * purchase is a command that takes effect when a frame runs, so the Buy helpers send one and run a
 * frame at once. A refused purchase throws nothing and shows only as unchanged money and levels.
 */
#include "Game/Features/SimulationTest.h"
#include "Game/Features/Stands/StandsEvents.h"
#include "Game/Features/Stands/StandsService.h"
#include "Game/Features/Upgrades/UpgradesEvents.h"
#include "Game/Features/Van/VanService.h"

namespace Game
{
namespace
{
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

using PurchasesTest = SimulationTest;

TEST_F(PurchasesTest, AStandIsBuiltAndRaisedAndEachNewStarPaysAFrameLater)
{
    Start();
    const auto& stands = Service<StandsService>();
    const ConfigStand& oil = Stand("oil");
    SetMs(99.5f);
    BuyStand("oil");
    EXPECT_THAT(stands.BuiltConfigs(), ElementsAre(&Stand("tyre")));

    SetMs(560);
    BuyStand("oil");
    // The extra frame gives star pay time to arrive, so the zero Mh below proves that building
    // alone pays none.
    Frame();
    EXPECT_THAT(stands.BuiltConfigs(), ElementsAre(&Stand("tyre"), &oil));
    EXPECT_EQ(Model().Ms, 460);
    EXPECT_EQ(Model().Mh, 0);

    Send<StandPurchaseCmd>().Set(oil);
    Send<StandPurchaseCmd>().Set(Stand("tyre"));
    const auto events = FrameEvents<StandPurchasedEv>();
    ASSERT_THAT(events, SizeIs(1));
    EXPECT_EQ(std::tie(events[0].OldStar, events[0].OldLvl, events[0].NewStar, events[0].NewLvl),
              std::tuple(0, 1, 1, 2));
    EXPECT_EQ(Service<TraitsService>().GetValue(ETrait::IncomeDetail, Detail("oil")), 2);
    EXPECT_EQ(Model().Mh, 0);
    Frame();
    EXPECT_EQ(Model().Mh, 5);

    // The 560 set above covers building oil and its two raises exactly. At level 3 even 1e6 buys
    // nothing more.
    BuyStand("oil");
    EXPECT_EQ(Model().Ms, 0);
    SetMs(1e6f);
    BuyStand("oil");
    EXPECT_EQ(stands.GetLvl(oil), 3);
    EXPECT_EQ(Model().Ms, 1e6f);
}

TEST_F(PurchasesTest, AfterARestartTheFreeFirstStandCountsAsPaidFor)
{
    Start();
    SetMs(50);
    BuyStand("tyre");
    EXPECT_EQ(Service<StandsService>().GetSpentMs(Stand("tyre")), 50);

    Restart();
    // The raise cost 50; after the restart the free first stand adds another 50.
    EXPECT_EQ(Service<StandsService>().GetSpentMs(Stand("tyre")), 100);
    EXPECT_EQ(Service<StandsService>().GetNextLvlCostMs(Stand("tyre")), 180);
    EXPECT_EQ(Service<StandsService>().GetSpentMs(Stand("oil")), 0);
}

TEST_F(PurchasesTest, UpgradesAndTechsCostTheirPriceStopAtTheTopAndMultiply)
{
    Start(SaveAt({.Ms = 299, .Mh = 14}));
    // The first round costs 100 and 5, which leaves 199 and 9. The second level costs 200 and 10,
    // so the second round is refused on both sides by one.
    for (int i = 0; i < 2; ++i)
    {
        BuyUpgrade("price_list");
        BuyTech("reputation");
    }
    EXPECT_EQ(Trait(ETrait::IncomeAll), 1.5f * 2);
    EXPECT_EQ(std::tie(Model().Ms, Model().Mh), std::tuple(199, 9));

    _game->SetMoney(200, 10);
    BuyUpgrade("price_list");
    BuyTech("reputation");
    EXPECT_EQ(std::tie(Model().Ms, Model().Mh), std::tuple(0, 0));

    // Both are at their top level now, so plenty of money must stay untouched.
    _game->SetMoney(1000, 1000);
    BuyUpgrade("price_list");
    BuyTech("reputation");
    Restart();
    EXPECT_EQ(Trait(ETrait::IncomeAll), 2 * 3);
    EXPECT_EQ(std::tie(Model().Ms, Model().Mh), std::tuple(1000, 1000));
}

TEST_F(PurchasesTest, TraitsReachTheStorageAndTheVan)
{
    Start(SaveAt({.Ms = 50, .Mh = 15}));
    BuyUpgrade("shelves");
    for (const char* tech : {"tyre_hotel", "sat_nav", "load_planning"})
        BuyTech(tech);

    // The bases are 10 and 6; the 5 reaches both details, the 2 only the tyre.
    EXPECT_EQ(Service<StorageService>().GetCountMax(Detail("tyre")), 10 + 5 + 2);
    EXPECT_EQ(Service<StorageService>().GetCountMax(Detail("oil")), 6 + 5);
    EXPECT_EQ(Service<VanService>().CargoCountMax(), 15);
    EXPECT_EQ(Service<VanService>().Duration(), 5);
}
}
}
