/*
 * Checks saving and loading through a saver that works on real files in a test folder, with a file
 * layer that can fail at a chosen step. Tests save or plant files, load, then compare the coins
 * that come back, the exact bytes of the files in the folder, and the info and error logs. Restart
 * builds a new saver over the same folder and Prefs, as a new run of the game would. A file that
 * could not be loaded must be kept aside before a save replaces it.
 */
#include "vesksaves/VeskSaver.h"

#include "support/SavesFolder.h"
#include "vesksaves/SaveFormatImpl.h"

#include <boost/describe/class.hpp>
#include <gmock/gmock.h>

namespace VeskSaves
{
namespace
{
namespace fs = std::filesystem;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;

struct Purse : IVeskSaveModel
{
    int Coins = 0;
};
BOOST_DESCRIBE_STRUCT(Purse, (), (Coins))

std::string Bytes(int coins)
{
    return SaveFormat<Purse>::Encode({.Coins = coins});
}

// A disk on which the steps that a test picks fail; a failing write gets half of its bytes out first.
struct FailingSteps final : Engine::FileSteps
{
    void Write(const std::string& path, std::string_view bytes) override
    {
        // Half the bytes land before the check, so a failure leaves a torn file behind, as a full
        // disk would.
        FileSteps::Write(path, bytes.substr(0, bytes.size() / 2));
        Check(path);
        FileSteps::Write(path, bytes);
    }

    void Sync(const std::string& path) override { Check(path); }

    void Rename(const std::string& from, const std::string& to) override
    {
        Check(to);
        FileSteps::Rename(from, to);
    }

    void Check(const std::string& path) const
    {
        if (Fails && Fails(path))
            throw std::runtime_error("disk full");
    }

    std::function<bool(const std::string& path)> Fails;
};

struct Saving : testing::Test, Testing::SavesFolder
{
    Saving() { Restart(); }

    void Restart()
    {
        auto steps = std::make_unique<FailingSteps>();
        // The raw pointer is taken before ownership moves to the saver and is good until the next
        // Restart, which also drops any failure set on the old disk.
        Disk = steps.get();
        Saver.emplace(Data.Path(), Prefs, Device, std::move(steps));
        Infos.clear();
        Errors.clear();
        Saver->Own(Saver->EvLogInfo.Subscribe([this](const std::string& text) { Infos.push_back(text); }));
        Saver->Own(Saver->EvLogError.Subscribe([this](const std::string& text) { Errors.push_back(text); }));
    }

    bool Save(int coins) { return Saver->SaveMain(Purse{.Coins = coins}); }

    // 0 when nothing loads.
    int LoadCoins(const Fit<Purse>& fit = {}) { return Saver->Load(fit).Model.value_or(Purse{}).Coins; }

    void FailToKeepAside()
    {
        // Copies kept aside have this in their names, so ordinary saves go through but neither a
        // copy nor a move aside can finish.
        Disk->Fails = [](const std::string& path) { return path.find(".unreadable") != std::string::npos; };
    }

    std::optional<VeskSaver> Saver;
    FailingSteps* Disk = nullptr;
    std::vector<std::string> Infos;
    std::vector<std::string> Errors;
};

TEST_F(Saving, TellsAFreshInstallFromALostSave)
{
    EXPECT_EQ(Saver->Load<Purse>().Result, ELoadResult::NoSaves);
    EXPECT_TRUE(Save(5));
    EXPECT_EQ(LoadCoins(), 5);
    EXPECT_EQ(Files(), (Contents{{"save.bdt", Bytes(5)}}));
    // The folder now holds no save, just as at the first load, yet the result differs, because the
    // saver remembers that a save was made.
    fs::remove(PathOf("save.bdt"));
    EXPECT_EQ(Saver->Load<Purse>().Result, ELoadResult::MainFailedBackupFailed);

    EXPECT_THAT(Infos, ElementsAre("load; NoSaves; no main; no backup; ", "save main; success;",
                                   "load; MainLoaded; main; success; ", "patch; done; "));
    EXPECT_THAT(Errors, ElementsAre("load; MainFailedBackupFailed; no main; no backup; saves lost"));
}

TEST_F(Saving, ChoosesBetweenTheMainFileAndTheBackup)
{
    struct Case
    {
        std::optional<std::string> Main, Backup;
        bool IsBackupNewer;
        int Coins;
        std::string Report;
    };
    const std::string main = Bytes(1), backup = Bytes(2), cut = "\xA1", null = "\xF6";
    const std::string fail = "fail: the data is cut short; ";
    const Case cases[] = {
        {main, backup, false, 1, "MainLoaded; main; success; "},
        {main, backup, true, 2, "BackupNewerLoaded; backup newer; success; "},
        {main, cut, true, 1, "BackupNewerFailedMainLoaded; backup newer; " + fail + "main; success; "},
        {null, backup, false, 2, "MainFailedBackupLoaded; main; null; backup; success; "},
        {{}, backup, true, 2, "MainFailedBackupLoaded; no main; backup; success; "},
        {cut, {}, false, 0, "MainFailedBackupFailed; main; " + fail + "no backup; saves lost"},
        {null, null, false, 0, "MainFailedBackupFailed; main; null; backup; null; saves lost"},
        {null, null, true, 0, "MainFailedBackupFailed; backup newer; null; main; null; saves lost"},
    };
    const auto now = fs::file_time_type::clock::now();
    const auto put = [&](const char* name, const std::optional<std::string>& bytes, bool isNewer) {
        fs::remove(PathOf(name));
        if (!bytes)
            return;
        Put(name, *bytes);
        // Sets both times explicitly: seconds(false) is 0, so the files tie and the main one is
        // tried first, while seconds(true) makes the backup one second newer and puts it first.
        fs::last_write_time(PathOf(name), now + std::chrono::seconds(isNewer));
    };
    Save(9);

    for (const Case& each : cases)
    {
        Restart();
        put("save.bdt", each.Main, false);
        put("b_save.bdt", each.Backup, each.IsBackupNewer);

        EXPECT_EQ(LoadCoins(), each.Coins) << each.Report;
        // A load that had to pass over a file, or found the backup newer, goes to the errors even
        // when a model came out.
        EXPECT_THAT(each.Report.starts_with("MainLoaded") ? Infos : Errors, Contains("load; " + each.Report));
    }
}

TEST_F(Saving, LeavesTheOldSaveWholeWhicheverStepOfAWriteFails)
{
    // The last step syncs the folder. The new file is whole by then, and is not given up.
    const Contents untouched{{"save.bdt", Bytes(1)}};
    const Contents afterFailureAt[] = {
        untouched, untouched, untouched, {{"save.bdt", Bytes(2)}, {"save.bdt.old", Bytes(1)}}};
    for (int failing = 0; failing < 4; ++failing)
    {
        Restart();
        Save(1);
        // Fails the one step whose number matches: with failing = 2, calls 0 and 1 pass, the third
        // throws and later ones pass again, so Save(3) needs no reset.
        Disk->Fails = [failing, step = 0](const std::string&) mutable { return step++ == failing; };

        EXPECT_FALSE(Save(2));

        EXPECT_THAT(Errors, ElementsAre("save main; fail: disk full;"));
        EXPECT_EQ(Files(), afterFailureAt[failing]) << failing;

        EXPECT_TRUE(Save(3));
        EXPECT_EQ(Files(), (Contents{{"save.bdt", Bytes(3)}})) << failing;
    }
}

TEST_F(Saving, CountsAFailedWriteAsASaveThatCouldBeLostOnlyWhenItsFileIsInPlace)
{
    Engine::FileSteps().Write(Data / "saves", "a file in the folder's place");
    EXPECT_FALSE(Save(1));
    EXPECT_EQ(Saver->Load<Purse>().Result, ELoadResult::NoSaves);

    // Only the folder is not synced.
    fs::remove(Data / "saves");
    Restart();
    // Here the new file is in place before the folder sync fails: Save reports failure, yet the
    // coins load and their later loss is noticed.
    Disk->Fails = [](const std::string& path) { return path.ends_with("saves"); };
    EXPECT_FALSE(Save(1));
    EXPECT_EQ(LoadCoins(), 1);
    fs::remove(PathOf("save.bdt"));
    EXPECT_EQ(Saver->Load<Purse>().Result, ELoadResult::MainFailedBackupFailed);
}

TEST_F(Saving, KeepsEachUnreadableFileOnceAndOverwritesNone)
{
    // Four rounds give three copies, since the second "first" equals a copy already kept; even an
    // empty file is kept.
    for (const char* damaged : {"first", "first", "second", ""})
    {
        Put("save.bdt", damaged);
        Restart();
        EXPECT_EQ(LoadCoins(), 0);
        EXPECT_TRUE(Save(3));
    }

    EXPECT_EQ(Files(), (Contents{{"save.bdt", Bytes(3)},
                                 {"save.bdt.unreadable", "first"},
                                 {"save.bdt.unreadable.2", "second"},
                                 {"save.bdt.unreadable.3", ""}}));
}

TEST_F(Saving, RefusesToSaveOverAFileUntilItIsKeptAside)
{
    // One file can be copied; the other is too large to read, and has to be moved.
    for (const std::string& damaged : {std::string("damaged"), std::string(MAX_SAVE_SIZE + 1, 'x')})
    {
        fs::remove_all(PathOf(""));
        Put("save.bdt", damaged);
        FailToKeepAside();

        // The load finds the file unreadable, so the save must first keep it aside; as that fails,
        // the save refuses and the file stays.
        EXPECT_EQ(LoadCoins(), 0);
        EXPECT_FALSE(Save(1));
        // Compared inside EXPECT_TRUE, because EXPECT_EQ would print more than MAX_SAVE_SIZE bytes
        // on failure.
        EXPECT_TRUE(Files() == (Contents{{"save.bdt", damaged}}));

        Disk->Fails = nullptr;
        EXPECT_TRUE(Save(2));
        EXPECT_TRUE(Save(3));
        EXPECT_TRUE(Files() == (Contents{{"save.bdt", Bytes(3)}, {"save.bdt.unreadable", damaged}}));
    }
}

TEST_F(Saving, KeepsAGoodSaveThatWasOutOfReachAtTheStart)
{
    fs::create_directory(PathOf(""));
    // The link points at nothing yet, so the load fails; the target then appears, and the save
    // must not destroy the 900 coins.
    fs::create_symlink(Data / "unmounted", PathOf("save.bdt"));
    EXPECT_EQ(LoadCoins(), 0);

    Engine::FileSteps().Write(Data / "unmounted", Bytes(900));
    EXPECT_TRUE(Save(1));

    EXPECT_EQ(Files(), (Contents{{"save.bdt", Bytes(1)}, {"save.bdt.unreadable", Bytes(900)}}));
}

TEST_F(Saving, ReportsRepairsAndKeepsTheOriginalBothAsideAndInPlace)
{
    Save(-4);

    // The fit changes the model in memory and returns the repairs it made as text. The file in
    // place keeps -4 until the next save.
    EXPECT_EQ(LoadCoins([](Purse& purse) {
                  purse.Coins = 4;
                  return std::vector<std::string>{"the debt is gone"};
              }),
              4);

    EXPECT_THAT(Errors, ElementsAre("repair; the debt is gone", StartsWith("keep aside; copied to ")));
    EXPECT_EQ(Files(), (Contents{{"save.bdt", Bytes(-4)}, {"save.bdt.unreadable", Bytes(-4)}}));
}

TEST_F(Saving, FallsBackOnTheBackupWhenTheFitRefusesTheMainFile)
{
    Saver->SaveBackup(Purse{.Coins = 2});
    Save(13);

    // A throwing fit makes the main file count as failed, like bad bytes, so the backup is loaded
    // and the main file kept aside.
    const Loaded<Purse> loaded = Saver->Load<Purse>([](Purse& purse) {
        if (purse.Coins == 13)
            throw std::runtime_error("unlucky");
        return std::vector<std::string>();
    });

    EXPECT_EQ(loaded.Log, "main; fail: unlucky; backup; success; \npatch; done; ");
    EXPECT_EQ(loaded.Model.value().Coins, 2);
    EXPECT_EQ(Files()["save.bdt.unreadable"], Bytes(13));
    EXPECT_EQ(Infos.front(), "save backup; success;");
}

TEST_F(Saving, PatchesALoadedModelInOrderButNotARawOne)
{
    Saver->AddPatch("plus", [](IVeskSaveModel& model) { return (static_cast<Purse&>(model).Coins += 1) != 0; });
    Saver->AddPatch("idle", [](IVeskSaveModel&) { return false; });
    Saver->AddPatch("times", [](IVeskSaveModel& model) { return (static_cast<Purse&>(model).Coins *= 10) != 0; });
    Save(2);

    // (2 + 1) * 10 gives 30, where the other order would give 21; idle returns false and stays out
    // of the log. The raw load reads the file, which still holds 2.
    EXPECT_EQ(LoadCoins(), 30);
    EXPECT_EQ(Infos.back(), "patch; applied plus; applied times; done; ");
    EXPECT_EQ(Saver->TryLoadRaw<Purse>("", "", "save.bdt").value().Coins, 2);

    // Unlike a throwing fit, a throwing patch is not turned into a failed load; the exception
    // reaches the caller.
    Saver->AddPatch("broken", [](IVeskSaveModel&) -> bool { throw std::logic_error("broken"); });
    EXPECT_THROW(LoadCoins(), std::logic_error);
}

TEST_F(Saving, FindsOtherFilesByFolderAndSubFolder)
{
    EXPECT_FALSE(Saver->IsSaveExist("slots", "one", "a.bdt"));
    // Just the backup exists, and that is enough for IsSaveExist. The raw load reports the
    // fallback as info, not as an error.
    Engine::FileSteps().Write(Data / "slots/one/b_a.bdt", Bytes(6));

    EXPECT_TRUE(Saver->IsSaveExist("slots", "one", "a.bdt"));
    EXPECT_EQ(Saver->TryLoadRaw<Purse>("slots", "one", "a.bdt").value().Coins, 6);
    EXPECT_THAT(Infos, ElementsAre("load raw; MainFailedBackupLoaded; no main; backup; success; "));
    EXPECT_THAT(Errors, IsEmpty());
}

TEST_F(Saving, GivesTheFreeSpaceOrTheFailure)
{
    // 3 << 19 is 1,572,864 bytes, which is 1.5 times 1,048,576.
    Device.Free = 3 << 19;
    EXPECT_THAT(Saver->TryGetAvailableSpaceMbOnDisk(), testing::FieldsAre(true, 1.5f, ""));

    Device.Free.reset();
    EXPECT_THAT(Saver->TryGetAvailableSpaceMbOnDisk(),
                testing::FieldsAre(false, 0.0f, StartsWith("bad optional access; ")));
}
}
}
