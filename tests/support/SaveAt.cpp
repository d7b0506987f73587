/*
 * Builds a save from the configs by giving each stand and upgrade of one area, and every tech, the
 * same share of its highest level.
 */
#include "support/SaveAt.h"

namespace Testing
{
Game::ModelsCtx SaveAt(const Game::ConfigsCtx& configs, const Stage& stage)
{
    const auto share = [&](int maxLvl) { return Engine::ToInt(static_cast<float>(maxLvl) * stage.Progress); };
    const Game::ConfigArea& area = configs.Areas.Areas.at(stage.Area);
    const Game::ModelNeed fullNeed{.Value = 1, .Option1Idx = -1, .Option2Idx = -1};

    Game::ModelsCtx save;
    Game::ModelGame& game =
        save.Game.emplace(Game::ModelGame{stage.Ms, stage.Mh, {stage.Area}, fullNeed, fullNeed, fullNeed});
    for (const Game::ConfigStand& stand : area.Stands)
    {
        // With Progress 0.5 a highest level of 10 gives 5. At Progress 0 the share is 0, which is
        // raised to 1 because a stand counts as built; upgrades and techs may stay at 0.
        game.Stands.DetailIdToLvl.Add(stand.DetailId->Raw, std::max(share(area.StandsLvlMax()), 1));
        game.Storage.DetailIdToCount.Add(stand.DetailId->Raw, stand.DetailStorageCount);
    }
    for (const Game::ConfigUpgrade& upgrade : area.Upgrades)
        game.Upgrades.IdToLvl.Add(upgrade.Id, share(upgrade.MaxLvl()));
    for (const Game::ConfigTech& tech : configs.Techs.All)
        game.Techs.IdToLvl.Add(tech.Id, share(tech.MaxLvl()));
    return save;
}
}
