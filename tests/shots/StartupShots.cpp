/*
 * Registers pictures of the privacy dialog, the loading splash and a failure, the first two
 * launching the game themselves.
 */
#include "shots/Shot.h"

namespace Testing
{
namespace
{
void LaunchToConsent(GameHarness& game)
{
    game.Launch();
    game.WaitUntil([&] { return TryFind(game.Root(), "Accept") != nullptr; });
}

void LaunchToLoading(GameHarness& game)
{
    LaunchToConsent(game);
    game.Tap("Accept");
}

void Crash(GameHarness& game)
{
    game.AllowsFailures = true;
    // The flag must be set before this, or the harness would throw the logged exception at its
    // next step.
    game.Facilities().Log.Guard([&] { game.Ctx().Ui().GetScreen(typeid(int)); });
}

const ShotList SHOTS{
    {.Name = "privacy", .Play = LaunchToConsent, .StartsAtOnce = false},
    {.Name = "loading", .Play = LaunchToLoading, .StartsAtOnce = false},
    {.Name = "crash", .Play = Crash},
};
}
}
