#pragma once

#include "Game/Models/ModelsCtx.h"
#include "support/Process.h"
#include "vesksaves/SaveFormat.h"

#include <gtest/gtest.h>

#include <fstream>

namespace Desktop
{
// Runs the real program, with a home folder of its own and none of the user's variables.
class RealGameTest : public ::testing::Test
{
protected:
    using Words = Testing::Process::Words;
    using SaveFormat = VeskSaves::SaveFormat<Game::ModelsCtx>;

    static constexpr const char* UNSEEN = "SDL_VIDEODRIVER=dummy";

    // Logged in the frame in which the game becomes playable.
    static constexpr std::string_view STARTED = "balance version";

    Testing::Process Start(Words options, Words environment = {UNSEEN},
                           const std::string& program = SPANNER_EXECUTABLE) const
    {
        options.insert(options.begin(), program);
        environment.push_back("HOME=" + _home.Path());
        environment.push_back("DBUS_SESSION_BUS_ADDRESS=disabled:");
        return {options, environment};
    }

    // A data folder whose player has accepted the terms, so that the game starts without a tap.
    std::string MakeDataFolder(const std::string& name) const
    {
        std::filesystem::create_directories(_home / name);
        std::ofstream(_home / name + "/prefs.json") << R"({"is_privacy_accepted": 1})";
        return _home / name;
    }

    static std::string SavePath(const std::string& folder) { return folder + "/saves/save.bdt"; }
    static bool HasSave(const std::string& folder) { return std::filesystem::exists(SavePath(folder)); }

    static Game::ModelsCtx ReadSave(const std::string& folder)
    {
        return SaveFormat::Decode(Engine::ReadFile(SavePath(folder), VeskSaves::MAX_SAVE_SIZE)).value();
    }

    Testing::TempFolder _home;
};
}
