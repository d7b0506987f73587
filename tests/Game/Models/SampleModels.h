#pragma once

#include "Game/Models/ModelsCtx.h"

namespace Testing
{
// A game in the fixture content's second area, where battery and tyre are built and brake is not. It has more in
// storage, in the van and in the active list than there is room for, all of which play can lead to.
inline Game::ModelsCtx SampleModels()
{
    using Game::EGameStatsFirstStep;

    const Game::ModelOrder waiting{.Id = 9,
                                   .Lvl = 1,
                                   .CarIdx = 1,
                                   .DetailsIds = {"tyre", "battery"},
                                   .DetailsCounts = {2, 1},
                                   .IsPended = true,
                                   .PendedSecsLeft = 12.3f,
                                   .RewardMs = 440.4f};
    const auto active = [](int id, float secsLeft = 0, bool isByStaff = false) {
        return Game::ModelOrder{.Id = id,
                                .DetailsIds = {"battery"},
                                .DetailsCounts = {3},
                                .RewardMs = 180,
                                .RepairDuration = secsLeft * 2,
                                .IsRepairing = secsLeft > 0,
                                .IsRepairingByStaff = isByStaff,
                                .RepairSecsLeft = secsLeft};
    };

    return {
        .BalanceVersion = "0",
        .GameVersion = "0.9",
        .Game =
            Game::ModelGame{
                .Ms = 1234.56f,
                .Mh = 17,
                .Area = {2},
                .NeedHealth = {0.4f, 7, 0, 2},
                .NeedMental = {1, 0, -1, -1},
                .NeedFood = {0, 0, 5, 6},
                .Storage = {{{"tyre", 50}, {"battery", 0}}, {{"tyre", 9}, {"battery", 8}}, 25},
                .Orders = {10, 4.5f, {waiting}, {active(5, 2), active(3, 9, true), active(4, 9, true), active(7)}},
                .Stands = {{{"battery", 3}, {"tyre", 1}, {"brake", 0}}},
                .Upgrades = {{{"ferry_deal", 1}, {"dock_hands", 1}}},
                .Techs = {{{"reputation", 2}, {"sat_nav", 0}}},
            },
        .Stats = {900, 901, 60, {EGameStatsFirstStep::WashTapped, EGameStatsFirstStep::FastOfferApplied}},
    };
}
}
