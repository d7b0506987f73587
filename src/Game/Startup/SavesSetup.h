#pragma once

#include "Game/Models/ModelsCtx.h"
#include "vesksaves/VeskSaver.h"

#include <memory>
#include <optional>
#include <string>

namespace Game::inline Configs
{
struct ConfigsCtx;
}

namespace Game::inline Startup
{
// The models that the game starts with, and where they came from.
struct LoadedModels
{
    ModelsCtx Models;
    bool IsNewGame = true;
    bool IsSavesLost = false;
    VeskSaves::ELoadResult Result = VeskSaves::ELoadResult::NoSaves;
    std::optional<std::string> PrevGameVersion;
    std::optional<std::string> PrevBalanceVersion;
};

// The start-up's save step.
namespace SavesSetup
{
inline constexpr char BALANCE_VERSION[] = "1";

// A saver that reports to the logger. The preferences and the device must outlive it.
std::unique_ptr<VeskSaves::VeskSaver> BuildSaver(const std::string& dataFolder, Engine::Preferences& preferences,
                                                 const Engine::IDevice& device);

// The models always have their Game, fit the content and carry the running versions. Save them through the same
// saver, which knows whether a file has yet to be kept aside.
LoadedModels LoadOrCreateModel(bool isSavesOn, VeskSaves::VeskSaver& saver, const ConfigsCtx& configs,
                               const std::string& gameVersion);
}
}
