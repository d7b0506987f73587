/*
 * Describes shots of the main view and the need screens, each with a name, an optional save and a
 * script that brings the game to the wanted state. The scripts build on each other: washing waits
 * for a car first, and the need scripts open a screen before changing what it shows.
 */
#include "Game/UI/BotPanel/UiBotPanel.h"
#include "shots/Shot.h"

namespace Testing
{
namespace
{
using namespace Game;

// Health is high, mood is middling and food is nearly gone.
ModelsCtx WornOut(const ConfigsCtx& configs, const Stage& stage)
{
    ModelsCtx save = SaveAt(configs, stage);
    save.Game->NeedHealth.Value = 0.62f;
    save.Game->NeedMental.Value = 0.41f;
    save.Game->NeedFood.Value = 0.03f;
    return save;
}

ModelsCtx Early(const ConfigsCtx& configs)
{
    return WornOut(configs, {.Progress = 0.3f, .Ms = 180, .Mh = 4});
}

ModelsCtx Late(const ConfigsCtx& configs)
{
    return WornOut(configs, {.Area = 3, .Progress = 1, .Ms = 888.8e6f, .Mh = 188888});
}

void WaitForCar(GameHarness& game)
{
    // The bar shows that a car can be washed; the extra half second lets the view settle.
    game.WaitUntil([&] { return TryFind(game.Root(), "WashBar") != nullptr; });
    game.Wait(0.5f);
}

void Scrub(GameHarness& game)
{
    // The point is a fraction of the display, so it scales with the resolution: 1000 by 2000
    // pixels gives (600, 560).
    game.TapAt(game.Display.Pixels * Engine::Vec2(0.6f, 0.28f));
    game.Wait(0.2f);
}

void WashHalf(GameHarness& game)
{
    WaitForCar(game);
    for (int tap = 0; tap < 3; ++tap)
        Scrub(game);
}

void WashClean(GameHarness& game)
{
    WaitForCar(game);
    game.SetMoney(game.Model().Ms);
    // Every toggle gets an indicator except Merge, whose indicator is switched off.
    for (UiBotPanelToggle* toggle : game.Root().FindAll<UiBotPanelToggle>())
        toggle->SetIndicator(toggle != &game.Panel<UiBotPanel>().Merge());
    // The number of taps is not fixed; scrubbing goes on until the reward appears.
    while (!TryFind(game.Root(), "WashReward"))
        Scrub(game);
    game.Wait(0.1f);
}

// Any change of money lets the low needs draw their offers.
std::function<void(GameHarness&)> OpenNeed(const char* name)
{
    // The name is captured by value, because the script runs after OpenNeed has returned.
    return [name](GameHarness& game) {
        game.SetMoney(game.Model().Ms);
        game.Tap(name);
    };
}

void RunShort(GameHarness& game)
{
    OpenNeed("Food")(game);
    // The money goes only after the options are open, so they are shown as too dear.
    game.SetMoney(0);
}

void BuyOption(GameHarness& game)
{
    OpenNeed("Food")(game);
    game.Tap("Buy");
}

const ShotList SHOTS{
    {.Name = "main-new", .Play = WaitForCar},
    {.Name = "main-washing", .Save = Early, .Play = WashHalf},
    {.Name = "main-washed", .Save = Late, .Play = WashClean},
    {.Name = "need-no-offer", .Play = OpenNeed("Health")},
    {.Name = "need-health", .Save = Early, .Play = OpenNeed("Health")},
    {.Name = "need-mood", .Save = Late, .Play = OpenNeed("Mental")},
    {.Name = "need-too-dear", .Save = Late, .Play = RunShort},
    {.Name = "need-cooldown", .Save = Early, .Play = BuyOption},
};
}
}
