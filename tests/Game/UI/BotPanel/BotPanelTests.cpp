/*
 * Checks that the bottom panel's toggles and the shown screen stay in step. Taps and commands go
 * in through the harness, ScreensService tells which screen is on top, and the toggles' look is
 * read from the node tree. A toggle opens its screen in place of another, or closes it when it is
 * already shown.
 */
#include "Game/Features/Screens/ScreensService.h"
#include "Game/UI/BotPanel/UiBotPanel.h"
#include "Game/UI/Orders/UiOrdersActiveScreen.h"
#include "Game/UI/Orders/UiOrdersPendedScreen.h"
#include "Game/UI/Shop/UiShopScreen.h"
#include "Game/UI/Storage/UiStorageScreen.h"
#include "support/GameHarness.h"

#include <gtest/gtest.h>

namespace Testing
{
namespace
{
using namespace Game;
using Names = std::vector<std::string>;

class BotPanelTest : public testing::Test
{
protected:
    std::optional<std::type_index> ShownScreen() const { return Game.Service<ScreensService>().TopShownScreen(); }

    // A look is a child node of its toggle, so the parent's name identifies the toggle: "Opened"
    // found under "ShopToggle" gives "ShopToggle".
    Names TogglesThatLook(std::string_view look) const
    {
        Names names;
        for (const Engine::Node* node : FindAll(Panel.GetNode(), look))
            names.push_back(node->Parent()->Name);
        return names;
    }

    // Game must stay above Panel, which refers to a panel inside it.
    GameHarness Game;
    UiBotPanel& Panel = Game.Panel<UiBotPanel>();
};

TEST_F(BotPanelTest, EachToggleReplacesTheShownScreenWithItsOwnAndClosesItAgain)
{
    const std::pair<std::string, std::type_index> toggles[] = {{"ActiveOrdersToggle", typeid(UiOrdersActiveScreen)},
                                                               {"PendedOrdersToggle", typeid(UiOrdersPendedScreen)},
                                                               {"StorageToggle", typeid(UiStorageScreen)},
                                                               {"ShopToggle", typeid(UiShopScreen)}};
    for (const auto& [name, screen] : toggles)
    {
        Game.Tap(name);
        EXPECT_EQ(ShownScreen(), screen) << name;
        EXPECT_EQ(TogglesThatLook("Opened"), Names{name});
    }

    // The loop ended with the shop open, so this tap closes it and leaves no screen.
    Game.Tap("ShopToggle");
    EXPECT_FALSE(ShownScreen());
    EXPECT_EQ(TogglesThatLook("Opened"), Names{});
}

TEST_F(BotPanelTest, TheLockedToggleLeavesTheShownScreenAlone)
{
    Game.Tap("StorageToggle");
    Game.Tap("MergeToggle");
    EXPECT_EQ(ShownScreen(), typeid(UiStorageScreen));
    EXPECT_EQ(TogglesThatLook("Locked"), Names{"MergeToggle"});
}

TEST_F(BotPanelTest, OnlyTheFirstTapOfAFrameCounts)
{
    Game.Tap("StorageToggle");
    // Both commands fall into one frame. The first closes the storage opened above; if the second
    // counted as well, the shop would be shown at the end.
    Game.Send<BotPanelToggleTapCmd>().Set(Panel.Storage());
    Game.Send<BotPanelToggleTapCmd>().Set(Panel.Shop());
    Game.Step(3);
    EXPECT_FALSE(ShownScreen());
}

TEST_F(BotPanelTest, AMarkerSetWhileThePanelIsHiddenAppearsWithIt)
{
    Panel.Hide(false);
    // Set while hidden, the marker has to be remembered until Show.
    Panel.Merge().SetIndicator(true);
    Panel.Show(false);
    EXPECT_TRUE(TryFind(Panel.Merge().GetNode(), "Indicator"));
}
}
}
