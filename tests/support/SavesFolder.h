#pragma once

#include "engine/storage/Files.h"
#include "engine/storage/Preferences.h"
#include "support/FakeDevice.h"
#include "support/FrameLoop.h"
#include "support/TempFolder.h"

#include <filesystem>
#include <map>
#include <string>

namespace Testing
{
// A data folder with all that a saver needs, and a way into its "saves" folder.
struct SavesFolder : FrameLoop
{
    using Contents = std::map<std::string, std::string>;

    std::string PathOf(const std::string& name) const { return Data / ("saves/" + name); }

    void Put(const std::string& name, const std::string& bytes) const
    {
        std::filesystem::create_directories(PathOf(""));
        Engine::FileSteps().Write(PathOf(name), bytes);
    }

    // The bytes of every file, by its name.
    Contents Files() const
    {
        Contents files;
        for (const auto& entry : std::filesystem::directory_iterator(PathOf("")))
            files[entry.path().filename()] = Engine::ReadFile(entry.path(), entry.file_size());
        return files;
    }

    TempFolder Data;
    Engine::Preferences Prefs{Data / "preferences.json", Console};
    FakeDevice Device;
};
}
