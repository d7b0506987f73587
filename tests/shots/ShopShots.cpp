/*
 * Registers pictures of the shop's tabs and of the area window at several stages of progress.
 * SaveFor and OpenTab return closures that a Shot keeps and runs later, once per language: first
 * the save is built, then the started game is tapped through to the view.
 */
#include "shots/Shot.h"

namespace Testing
{
namespace
{
using namespace Game;

auto SaveFor(const Stage& stage)
{
    // The stage is captured by value, because the temporary passed to SaveFor is gone when the
    // shot runs.
    return [stage](const ConfigsCtx& configs) { return SaveAt(configs, stage); };
}

// Stands at every point of their way.
ModelsCtx MixedSave(const ConfigsCtx& configs)
{
    ModelsCtx save = SaveAt(configs, {.Area = 4, .Progress = 0.5f, .Ms = 60'000, .Mh = 12});
    int idx = 0;
    // Levels go to stands in their listed order; at() throws if the area has more than six.
    for (const ConfigStand& stand : configs.Areas.Areas.at(4).Stands)
        save.Game->Stands.DetailIdToLvl.Set(stand.DetailId->Raw, std::array{40, 39, 21, 0, 5, 0}.at(idx++));
    return save;
}

auto OpenTab(const char* tab)
{
    return [tab](GameHarness& game) {
        // Hands back the amounts that the model already holds: the player's money stays as the
        // save set it, but the change still goes through the money service and a frame is stepped.
        game.SetMoney(game.Model().Ms, game.Model().Mh);
        game.Tap("ShopToggle");
        game.Tap(tab);
    };
}

void OpenArea(GameHarness& game)
{
    game.Tap("Area");
}

const ShotList SHOTS{
    {.Name = "shop-stands-new", .Play = OpenTab("StandsTab")},
    {.Name = "shop-stands-late", .Save = MixedSave, .Play = OpenTab("StandsTab")},
    {.Name = "shop-upgrades-new", .Save = SaveFor({.Ms = 150}), .Play = OpenTab("UpgradesTab")},
    {.Name = "shop-upgrades-harbour", .Save = SaveFor({.Area = 2, .Progress = 1}), .Play = OpenTab("UpgradesTab")},
    {.Name = "shop-upgrades-desert", .Save = SaveFor({.Area = 3}), .Play = OpenTab("UpgradesTab")},
    {.Name = "shop-upgrades-late", .Save = MixedSave, .Play = OpenTab("UpgradesTab")},
    {.Name = "shop-techs", .Save = MixedSave, .Play = OpenTab("TechsTab")},
    {.Name = "area-new", .Play = OpenArea},
    {.Name = "area-short-of-money", .Save = SaveFor({.Area = 3, .Progress = 1}), .Play = OpenArea},
    {.Name = "area-ready", .Save = SaveFor({.Area = 2, .Progress = 1, .Ms = 99'000}), .Play = OpenArea},
    {.Name = "area-last", .Save = MixedSave, .Play = OpenArea},
    {.Name = "area-finish", .Save = SaveFor({.Area = 4, .Progress = 1}), .Play = OpenArea},
};
}
}
