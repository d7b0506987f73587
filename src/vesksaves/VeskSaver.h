#pragma once

#include "engine/core/Event.h"
#include "engine/storage/Files.h"
#include "vesksaves/VeskPatcher.h"
#include "vesksaves/VeskSaveLoad.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Engine
{
class IDevice;
}

namespace VeskSaves
{
// The room left on the disk, or why it is not known.
struct FreeSpace
{
    bool IsKnown = false;
    float Mb = 0;
    std::string Error;
};

// Loads and saves a root model, and reports every step through its two events.
class VeskSaver
{
public:
    VeskSaver(const std::string& dataFolder, Engine::Preferences& preferences, const Engine::IDevice& device,
              std::unique_ptr<Engine::FileSteps> steps = std::make_unique<Engine::FileSteps>());
    VeskSaver(const VeskSaver&) = delete;

    // The fit takes part in choosing the file, so it runs before the patches.
    template <SaveModel T>
    Loaded<T> Load(const Fit<T>& fit = {})
    {
        TargetSave();
        Loaded<T> loaded = _saveLoad.TryLoad(fit);
        Report(IsNormal(loaded.Result), LoadText("load", loaded.Result, loaded.Log));
        if (loaded.Model)
            ApplyPatches(*loaded.Model, loaded.Log);
        return loaded;
    }

    // Tells whether the model is now on the disk.
    template <SaveModel T>
    bool SaveMain(const T& model)
    {
        TargetSave();
        return ReportSave("save main", _saveLoad.TrySaveMain(model));
    }

    template <SaveModel T>
    bool SaveBackup(const T& model)
    {
        TargetSave();
        return ReportSave("save backup", _saveLoad.TrySaveBackup(model));
    }

    // Loads any file by the same rule, without the patches.
    template <SaveModel T>
    std::optional<T> TryLoadRaw(const std::string& folderName, const std::string& subFolderName,
                                const std::string& fileName)
    {
        _saveLoad.SetTarget(folderName, subFolderName, fileName);
        Loaded<T> loaded = _saveLoad.TryLoad<T>();
        EvLogInfo.Raise(LoadText("load raw", loaded.Result, loaded.Log));
        return std::move(loaded.Model);
    }

    bool IsSaveExist(const std::string& folderName, const std::string& subFolderName, const std::string& fileName);
    void AddPatch(std::string name, std::function<bool(IVeskSaveModel&)> func);
    FreeSpace TryGetAvailableSpaceMbOnDisk() const;

    // Makes a subscription to one of the events last as long as the saver.
    void Own(Engine::Subscription subscription) { _owned.push_back(std::move(subscription)); }

    Engine::Event<const std::string&> EvLogInfo;
    Engine::Event<const std::string&> EvLogError;

private:
    static std::string LoadText(const std::string& action, ELoadResult result, const std::string& log);

    void TargetSave();
    void ApplyPatches(IVeskSaveModel& model, std::string& loadLog) const;
    bool ReportSave(const std::string& action, const Saved& saved) const;
    void Report(bool isNormal, const std::string& text) const;

    const Engine::IDevice& _device;
    std::unique_ptr<Engine::FileSteps> _steps;
    VeskSaveLoad _saveLoad;
    VeskPatcher _patcher;
    std::vector<Engine::Subscription> _owned;
};
}
