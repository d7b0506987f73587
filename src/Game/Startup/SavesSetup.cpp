/*
 * Prepares the saver and the models that the game starts from. LoadOrCreateModel starts with empty
 * models, replaces them with the saved ones if there are some, records where they came from,
 * stamps the running versions and fills the gaps. The facts about the past are taken before the
 * steps that overwrite them.
 */
#include "Game/Startup/SavesSetup.h"

#include "Game/Globals/Debugging/ELogTag.h"
#include "Game/Models/ModelsFit.h"
#include "veskdebugconsole/Logger/VeskLogger.h"

#include <utility>

namespace Game::inline Startup::SavesSetup
{
namespace
{
using VeskDebugConsole::VeskLogger;

// Returns the version that was there.
std::optional<std::string> Stamp(std::optional<std::string>& version, const std::string& running,
                                 const std::string& label)
{
    // Logged before the exchange, while the old version is still there. A missing one appears as
    // empty text.
    VeskLogger::Info(ELogTag::Saves, label + ": " + version.value_or("") + " -> " + running);
    return std::exchange(version, running);
}
}

std::unique_ptr<VeskSaves::VeskSaver> BuildSaver(const std::string& dataFolder, Engine::Preferences& preferences,
                                                 const Engine::IDevice& device)
{
    auto saver = std::make_unique<VeskSaves::VeskSaver>(dataFolder, preferences, device);
    saver->Own(saver->EvLogInfo.Subscribe([](const std::string& text) { VeskLogger::Info(ELogTag::Saves, text); }));
    saver->Own(saver->EvLogError.Subscribe([](const std::string& text) { VeskLogger::Err(ELogTag::Saves, text); }));
    return saver;
}

LoadedModels LoadOrCreateModel(bool isSavesOn, VeskSaves::VeskSaver& saver, const ConfigsCtx& configs,
                               const std::string& gameVersion)
{
    LoadedModels start;
    if (isSavesOn)
    {
        // The models are fitted to the configs inside the load, through this callback.
        auto loaded = saver.Load<ModelsCtx>([&](ModelsCtx& models) { return FitToContent(models, configs); });
        if (loaded.Model)
            start.Models = std::move(*loaded.Model);
        start.Result = loaded.Result;
    }
    // Must be read before FixNulls, which leaves a Game in place for a new player too.
    start.IsNewGame = !start.Models.Game;
    start.IsSavesLost = !VeskSaves::IsNormal(start.Result);
    // With "1.2" saved and "1.3" running, PrevGameVersion gets "1.2" and the models get "1.3".
    // Without a saved version it stays empty.
    start.PrevGameVersion = Stamp(start.Models.GameVersion, gameVersion, "prev game version");
    start.PrevBalanceVersion = Stamp(start.Models.BalanceVersion, BALANCE_VERSION, "balance version");
    start.Models.FixNulls();
    return start;
}
}
