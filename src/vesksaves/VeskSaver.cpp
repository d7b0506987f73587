/*
 * Points the loader at a file, lets it load or save, and raises the outcome as text on the info or
 * the error event. The target is shared state that IsSaveExist and raw loads change, so loading
 * and saving the root model set it again each time. Patches run after the load has been reported,
 * and their log is both raised and added to the load's log.
 */
#include "vesksaves/VeskSaver.h"

#include "engine/core/StackTrace.h"
#include "vesksaves/VeskSavesHelper.h"

namespace VeskSaves
{
// The loader keeps a reference to *_steps, so _steps has to be declared before _saveLoad. The
// callback holds this, which is why a saver must not be copied.
VeskSaver::VeskSaver(const std::string& dataFolder, Engine::Preferences& preferences, const Engine::IDevice& device,
                     std::unique_ptr<Engine::FileSteps> steps)
    : _device(device), _steps(std::move(steps)),
      _saveLoad(dataFolder, preferences, *_steps, [this](const std::string& text) { EvLogError.Raise(text); })
{
}

bool VeskSaver::IsSaveExist(const std::string& folderName, const std::string& subFolderName,
                            const std::string& fileName)
{
    _saveLoad.SetTarget(folderName, subFolderName, fileName);
    // Either file is enough, as a load falls back from one to the other.
    return _saveLoad.IsMainExist() || _saveLoad.IsBackupExist();
}

void VeskSaver::AddPatch(std::string name, std::function<bool(IVeskSaveModel&)> func)
{
    _patcher.AddPatch(std::move(name), std::move(func));
}

FreeSpace VeskSaver::TryGetAvailableSpaceMbOnDisk() const
{
    try
    {
        return {.IsKnown = true, .Mb = VeskSavesHelper::GetSpaceMb(_device, _saveLoad.BaseDirPath())};
    }
    catch (const std::exception& error)
    {
        // IsKnown stays false, which tells this 0 Mb from a full disk. The parentheses make a
        // std::string first; without them two character pointers would be added.
        return {.Error = error.what() + ("; " + Engine::StackTraceOf(error))};
    }
}

std::string VeskSaver::LoadText(const std::string& action, ELoadResult result, const std::string& log)
{
    return action + "; " + ToString(result) + "; " + log;
}

void VeskSaver::TargetSave()
{
    _saveLoad.SetTarget(SAVES_FOLDER_NAME, {}, SAVE_FILE_NAME);
}

void VeskSaver::ApplyPatches(IVeskSaveModel& model, std::string& loadLog) const
{
    const std::string text = "patch; " + _patcher.ApplyPatches(model);
    loadLog += '\n' + text;
    EvLogInfo.Raise(text);
}

bool VeskSaver::ReportSave(const std::string& action, const Saved& saved) const
{
    Report(saved.IsSuccess, action + "; " + saved.Log);
    return saved.IsSuccess;
}

void VeskSaver::Report(bool isNormal, const std::string& text) const
{
    (isNormal ? EvLogInfo : EvLogError).Raise(text);
}
}
