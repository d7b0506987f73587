#pragma once

#include "vesksaves/ELoadResult.h"
#include "vesksaves/SaveFormat.h"
#include "vesksaves/SaveKeeper.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine
{
class Preferences;
}

namespace VeskSaves
{
inline constexpr char PP_SAVE_FILE_CREATED[] = "SaveFileCreated";
inline constexpr char SAVES_FOLDER_NAME[] = "saves";
inline constexpr char SAVE_FILE_NAME[] = "save.bdt";

// Makes a decoded model usable and returns a line for each repair. Throwing makes the file count as unreadable.
template <SaveModel T>
using Fit = std::function<std::vector<std::string>(T&)>;

// What a load came to. The model is absent when no file could be read.
template <SaveModel T>
struct Loaded
{
    ELoadResult Result = ELoadResult::NoSaves;
    std::optional<T> Model;
    std::string Log;
};

// What a write came to.
struct Saved
{
    bool IsSuccess = false;
    std::string Log;

    // Also after a failure that left the new file in place.
    bool IsInPlace = IsSuccess;
};

// Reads and writes a main file and its backup. A failure becomes a result and a log text, never an exception.
class VeskSaveLoad
{
public:
    // The report is told of each repair, and of each file that is kept aside.
    VeskSaveLoad(const std::string& dataFolder, Engine::Preferences& preferences, Engine::FileSteps& steps,
                 const SaveKeeper::Report& report);

    const std::string& BaseDirPath() const { return _baseDirPath; }

    // An empty folder name means the default folder, and an empty sub-folder name means none.
    void SetTarget(const std::string& folderName, const std::string& subFolderName, const std::string& fileName);

    bool IsMainExist() const;
    bool IsBackupExist() const;
    bool IsBackupNewer() const;
    bool ShouldAnySaveExist() const;

    template <SaveModel T>
    Loaded<T> TryLoad(const Fit<T>& fit = {})
    {
        Loaded<T> loaded;
        loaded.Result = LoadByRule(loaded.Log, [&](const std::string& path) {
            loaded.Model = TryLoadFile(path, loaded.Log, fit);
            return loaded.Model.has_value();
        });
        return loaded;
    }

    // Adds to the log. A file that fails, or needs repairs, is kept aside.
    template <SaveModel T>
    std::optional<T> TryLoadFile(const std::string& filePath, std::string& log, const Fit<T>& fit = {})
    {
        std::optional<T> model;
        const bool isRead = TryRead(filePath, log, [&](std::string_view bytes) {
            model = SaveFormat<T>::Decode(bytes);
            if (model && fit)
                OnRepaired(filePath, fit(*model));
            return model.has_value();
        });
        if (!isRead)
            model.reset();
        return model;
    }

    template <SaveModel T>
    Saved TrySaveMain(const T& model)
    {
        return Remember(TrySaveFile(_currMainFilePath, model));
    }

    template <SaveModel T>
    Saved TrySaveBackup(const T& model)
    {
        return Remember(TrySaveFile(_currBackupFilePath, model));
    }

    template <SaveModel T>
    Saved TrySaveFile(const std::string& filePath, const T& model)
    {
        return TryWrite(filePath, [&] { return SaveFormat<T>::Encode(model); });
    }

private:
    ELoadResult LoadByRule(std::string& log, const std::function<bool(const std::string& path)>& tryFile) const;
    bool TryRead(const std::string& path, std::string& log, const std::function<bool(std::string_view)>& decode);
    void OnRepaired(const std::string& path, const std::vector<std::string>& repairs);
    Saved TryWrite(const std::string& path, const std::function<std::string()>& encode);
    Saved Remember(Saved saved);

    std::string _baseDirPath;
    std::string _currMainFilePath;
    std::string _currBackupFilePath;
    Engine::Preferences& _preferences;
    Engine::FileSteps& _steps;
    SaveKeeper::Report _report;
    SaveKeeper _keeper;
};
}
