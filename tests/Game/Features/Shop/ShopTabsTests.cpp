/*
 * Drives the shop by commands, frame by frame, and checks which frames raise ShopTabShownEv.
 */
#include "Game/Features/Shop/ShopCommands.h"
#include "Game/Features/Shop/ShopEvents.h"
#include "Game/Features/SimulationTest.h"
#include "Game/UI/Shop/UiShopScreen.h"

namespace Game
{
namespace
{
using testing::ElementsAre;
using testing::Field;
using testing::IsEmpty;

using ShopTabsTest = SimulationTest;

TEST_F(ShopTabsTest, TheCurrentTabIsAnnouncedOnlyWhenItComesIntoView)
{
    const auto open = [this] {
        Send<ScreenShowCmd>().Set<UiShopScreen>(true);
        Frame();
        return FrameEvents<ShopTabShownEv>();
    };
    const auto onlyTab = [](EShopTabId id) { return ElementsAre(Field(&ShopTabShownEv::Id, id)); };

    Start();
    EXPECT_THAT(open(), onlyTab(EShopTabId::Stands));

    Send<ShopTabSwitchCmd>().Set(EShopTabId::Upgrades);
    // Both switches are handled in the same frame, yet only the first is announced; the second
    // must add no event.
    Send<ShopTabSwitchCmd>().Set(EShopTabId::Techs);
    EXPECT_THAT(FrameEvents<ShopTabShownEv>(), onlyTab(EShopTabId::Upgrades));

    Hide<UiShopScreen>();
    // A switch made while the screen is hidden stays silent, but it decides which tab the next
    // opening announces.
    Send<ShopTabSwitchCmd>().Set(EShopTabId::Techs);
    EXPECT_THAT(FrameEvents<ShopTabShownEv>(), IsEmpty());
    EXPECT_THAT(open(), onlyTab(EShopTabId::Techs));
}
}
}
