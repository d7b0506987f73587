#pragma once

#include "Game/Features/Area/AreaCommands.h"
#include "support/GameHarness.h"
#include "support/SaveAt.h"

#include <gmock/gmock.h>

namespace Testing
{
using Texts = std::vector<std::string>;

// Plays from a save that the test edits first. Storage takes 10 tyres at 10 and 6 oils at 20, and starts full.
class GarageTest : public testing::Test
{
protected:
    GarageTest() { Saved().Orders.SecsBeforeNextOrder = 10; }

    Game::ModelGame& Saved() { return *_save.Game; }

    // A Pipsqueak that needs two tyres and an oil, which is eight seconds' work.
    Game::ModelOrder& SaveOrder(bool isPended, float rewardMs)
    {
        Game::ModelOrders& orders = Saved().Orders;
        return (isPended ? orders.PendedOrders : orders.ActiveOrders)
            .emplace_back(Game::ModelOrder{.Id = orders.NextOrderId++,
                                           .DetailsIds = {"tyre", "oil"},
                                           .DetailsCounts = {2, 1},
                                           .IsPended = isPended,
                                           .PendedSecsLeft = 30,
                                           .RewardMs = rewardMs});
    }

    void SaveStock(int tyres, int oils) { Saved().Storage.DetailIdToCount = {{"tyre", tyres}, {"oil", oils}}; }

    // With the name of a toggle, also opens its screen.
    GameHarness& Start(std::string_view toggle = {})
    {
        _game.emplace(GameOptions{.Save = _save});
        if (!toggle.empty())
            _game->Tap(toggle);
        return *_game;
    }

    // Needs a save whose stands are all at their top level, and 1000 of money.
    void Relocate()
    {
        _game->Send<Game::AreaChangeCmd>();
        _game->Step(2);
        ASSERT_EQ(_game->Model().Area.Area, 2);
    }

    Engine::Node& Seen(std::string_view name) { return Find(_game->Root(), name); }
    std::vector<Engine::Node*> AllSeen(std::string_view name) { return FindAll(_game->Root(), name); }
    Texts Read(std::string_view name) { return TextsOf(Seen(name)); }
    bool IsEnabled(std::string_view name) { return IsEnabledButton(Seen(name)); }
    bool IsMarked(std::string_view toggle) { return TryFind(Seen(toggle), "Indicator") != nullptr; }

private:
    Game::ModelsCtx _save = SaveAt(FixtureContent().Configs, {});
    std::optional<GameHarness> _game;
};
}
