/*
 * Starts the game's models from a folder of save files and checks what comes back, what is logged
 * and which files remain. A test writes a save through Saver, puts raw bytes in the folder or
 * leaves it empty, then calls Start and compares the returned models and flags. The fixture
 * listens to the log throughout, so Infos and Errors hold what was logged since the last Start
 * began. Expected log lines are spelled out in full in several tests, so a change of their wording
 * shows up here.
 */
#include "Game/Startup/SavesSetup.h"

#include "Game/Models/SampleModels.h"
#include "support/FixtureContent.h"
#include "support/SavesFolder.h"
#include "veskdebugconsole/Logger/VeskLogger.h"

#include <gmock/gmock.h>

namespace Game
{
namespace
{
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;
using Testing::SampleModels;
using testing::StartsWith;
using VeskDebugConsole::VeskLogger;
using VeskSaves::ELoadResult;

struct StartingFromASave : testing::Test, Testing::SavesFolder
{
    LoadedModels Start(bool isSavesOn = true, const ConfigsCtx& configs = Testing::FixtureContent().Configs)
    {
        // Without this, the second Start of the repair test would still show the errors of the
        // first.
        Infos.clear();
        Errors.clear();
        return SavesSetup::LoadOrCreateModel(isSavesOn, *Saver, configs, "1.2");
    }

    void Hear(const VeskDebugConsole::LogItem& item)
    {
        // A line under another tag fails the running test, even one that never looks at the log.
        EXPECT_EQ(item.Tag, "Saves");
        (item.Type == VeskDebugConsole::ELogType::Error ? Errors : Infos).push_back(item.Msg);
    }

    std::vector<std::string> Infos;
    std::vector<std::string> Errors;
    // Members are built from the top down: the lists exist before Hear can fill them, and the
    // subscription stands before BuildSaver runs, so lines logged while building are heard too.
    VeskLogger::Scope Logging = VeskLogger::Init({}, Console, Loop, Data.Path());
    Engine::Subscription Listening = VeskLogger::EvLog.Subscribe([this](const auto& item) { Hear(item); });
    std::unique_ptr<VeskSaves::VeskSaver> Saver = SavesSetup::BuildSaver(Data.Path(), Prefs, Device);
};

TEST_F(StartingFromASave, TheFirstStartIsANewGameWithNothingLost)
{
    const LoadedModels start = Start();

    // FieldsAre compares by position: models, new game, saves lost, load result, then the previous
    // game and balance versions. A field added to LoadedModels needs a place here too.
    EXPECT_THAT(start, testing::FieldsAre(ModelsCtx{.BalanceVersion = "1", .GameVersion = "1.2", .Game = ModelGame{}},
                                          true, false, ELoadResult::NoSaves, std::nullopt, std::nullopt));
    // With no previous version the text before the arrow is empty, which leaves two spaces.
    // ElementsAre also rules out further lines.
    EXPECT_THAT(Infos, ElementsAre("load; NoSaves; no main; no backup; ", "prev game version:  -> 1.2",
                                   "balance version:  -> 1"));
}

TEST_F(StartingFromASave, ALaterStartGetsEverythingBackUnderTheRunningVersions)
{
    ModelsCtx saved = SampleModels();
    Saver->SaveMain(saved);

    const LoadedModels start = Start();

    // The loaded models carry the running versions, 1.2 and 1, while the saved 0.9 and 0 come back
    // apart as the previous ones.
    saved.GameVersion = "1.2";
    saved.BalanceVersion = "1";
    EXPECT_THAT(start, testing::FieldsAre(saved, false, false, ELoadResult::MainLoaded, "0.9", "0"));
    EXPECT_THAT(Infos, Contains("prev game version: 0.9 -> 1.2"));
    EXPECT_THAT(Errors, IsEmpty());
    // A save that loads without trouble gets no second file beside it.
    EXPECT_THAT(Files(), testing::SizeIs(1));
}

// Players hold files like this one. When the test fails, mend the code or the content, never the file.
TEST_F(StartingFromASave, ASaveOfTheFirstVersionLoadsWholeWithTheShippedContent)
{
    Put("save.bdt", Engine::ReadFile(SPANNER_FIXTURES_DIR "/saves/1.0.0.bdt", VeskSaves::MAX_SAVE_SIZE));
    const Content shipped = LoadContent(SPANNER_ASSETS_DIR);

    const LoadedModels start = Start(true, shipped.Configs);

    // Repairs are logged as errors, so an empty list also means that no value was reported as
    // changed to suit the shipped content.
    EXPECT_THAT(Errors, IsEmpty());
    EXPECT_EQ(start.PrevGameVersion, "1.0.0");
    EXPECT_EQ(start.PrevBalanceVersion, "1");

    const ModelGame& game = start.Models.Game.value();
    EXPECT_EQ(game.Ms, 18250.75f);
    EXPECT_EQ(game.Mh, 42);
    EXPECT_EQ(game.Area.Area, 2);
    EXPECT_EQ(game.NeedHealth, (ModelNeed{0.62f, 14.5f, 0, 2}));
    EXPECT_EQ(game.NeedMental.Value, 0.91f);
    EXPECT_EQ(game.NeedFood.Value, 0.35f);
    EXPECT_EQ(
        game.Storage,
        (ModelStorage{{{"oil", 7}, {"exhaust", 2}, {"headlight", 0}}, {{"headlight", 3}, {"exhaust", 2}}, 4.25f}));
    EXPECT_EQ(game.Stands, (ModelStands{{{"oil", 11}, {"exhaust", 6}, {"headlight", 2}, {"brake", 0}}}));
    EXPECT_EQ(game.Upgrades.IdToLvl.At("dock_hands"), 1);
    EXPECT_EQ(game.Techs.IdToLvl.At("reputation"), 2);

    // These are filled by position, so a field inserted in the middle of ModelOrder would shift
    // the values after it. The fields left out at the end of waiting and taken are compared with
    // their defaults.
    const ModelOrder waiting{213, 2, 1, {"exhaust", "oil"}, {2, 1}, true, 21.5f, 960};
    const ModelOrder byPlayer{209, 1, 0, {"oil"}, {3}, false, 11, 420, 12, true, false, 5.5f};
    const ModelOrder byStaff{210, 0, 1, {"exhaust"}, {2}, false, 3, 310, 20, true, true, 17.25f};
    const ModelOrder taken{212, 1, 1, {"headlight", "oil"}, {3, 1}, false, 9, 780};
    EXPECT_EQ(game.Orders, (ModelOrders{214, 6.5f, {waiting}, {byPlayer, byStaff, taken}}));

    // Nine first steps are in the save, and NeedOptionApplied must not be among them.
    EXPECT_THAT(start.Models.Stats, testing::FieldsAre(4210, 4210, 1380, testing::SizeIs(9)));
    EXPECT_FALSE(start.Models.Stats.CompletedFirstSteps.contains(EGameStatsFirstStep::NeedOptionApplied));
}

TEST_F(StartingFromASave, WithSavesOffTheSaveIsNotRead)
{
    // The folder holds a loadable save, so a new game below can only come from the switch.
    Saver->SaveMain(SampleModels());

    const LoadedModels start = Start(false);

    EXPECT_TRUE(start.IsNewGame);
    EXPECT_FALSE(start.IsSavesLost);
    EXPECT_EQ(start.Models.Game, ModelGame{});
}

TEST_F(StartingFromASave, ARepairedSaveGoesOnAndItsOriginalIsKept)
{
    ModelsCtx saved = SampleModels();
    // The fixture configuration has no level 40 for this stand: the expected log line shows it
    // brought down to 3.
    saved.Game->Stands.DetailIdToLvl.At("tyre") = 40;
    Saver->SaveMain(saved);
    // The bytes are taken now because the SaveMain after Start writes over save.bdt.
    const std::string original = Files()["save.bdt"];

    const LoadedModels start = Start();
    Saver->SaveMain(start.Models);

    EXPECT_FALSE(start.IsNewGame || start.IsSavesLost);
    EXPECT_THAT(Errors, ElementsAre(R"(repair; stand "tyre": 40 -> 3)", StartsWith("keep aside; ")));
    EXPECT_EQ(Files()["save.bdt.unreadable"], original);
    // This start reads what the repaired models were saved as. It clears Errors first, so the
    // empty list below proves that nothing needed a second repair.
    EXPECT_EQ(Start().Models, start.Models);
    EXPECT_THAT(Errors, IsEmpty());
}

TEST_F(StartingFromASave, ASaveFromAnUnknownAreaIsReportedLostAndKept)
{
    ModelsCtx saved = SampleModels();
    // The fixture configuration knows no area 3. Unlike a stand level, this is not repaired: the
    // whole save is refused.
    saved.Game->Area.Area = 3;
    Saver->SaveMain(saved);
    const std::string original = Files()["save.bdt"];

    const LoadedModels start = Start();
    Saver->SaveMain(start.Models);

    EXPECT_TRUE(start.IsNewGame && start.IsSavesLost);
    EXPECT_EQ(start.Models.Game, ModelGame{});
    // A missing backup counts as a failed one once the main save has failed. With neither file
    // present the result is NoSaves, as on the first start.
    EXPECT_THAT(Errors, Contains("load; MainFailedBackupFailed; main; fail: area 3 is not in the configuration; "
                                 "no backup; saves lost"));
    EXPECT_EQ(Files()["save.bdt.unreadable"], original);
}

TEST_F(StartingFromASave, ASaveWhoseGameCannotBeFoundIsKept)
{
    std::string bytes = VeskSaves::SaveFormat<ModelsCtx>::Encode(SampleModels());
    // The new name has the same five bytes, so nothing after it moves and only the name differs.
    // If the encoding stops containing the old one, replace throws instead of letting the test
    // pass on an unchanged save.
    bytes.replace(bytes.find("dGame"), 5, "dGale");
    Put("save.bdt", bytes);

    EXPECT_TRUE(Start().IsNewGame);
    // The copy is there after Start alone, before anything is saved again.
    EXPECT_THAT(Files(), Contains(Pair("save.bdt.unreadable", bytes)));
}
}
}
