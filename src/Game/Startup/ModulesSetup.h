/*
 * Declares the object that start-up code uses to bring up logging, the two detections and
 * analytics. Its methods work from the settings, facilities and host services given at
 * construction, and the detections come back as tasks to be awaited.
 */
#pragma once

#include "Game/Startup/Settings.h"
#include "engine/core/Event.h"
#include "engine/scene/Facilities.h"
#include "engine/tasks/Task.h"
#include "modules/Common/Progress/ProgressListener.h"
#include "modules/HostServices.h"

#include <memory>
#include <vector>

namespace TamrelModules
{
// The inline namespaces are repeated because a forward declaration placed directly in
// TamrelModules would introduce a different type.
inline namespace Common
{
struct DetectionEnvironment;
}
inline namespace Cultures
{
class CulturesManager;
}
}

namespace Game::inline Globals::inline Analytics
{
class AnalyticsManager;
}

namespace Game::inline Startup
{
// The start-up's steps that bring up the service modules.
class ModulesSetup
{
public:
    // The settings and the facilities are kept by reference and must outlive this object. The
    // services struct is held as a member.
    ModulesSetup(const Settings& settings, const Engine::Facilities& engine, TamrelModules::HostServices services)
        : _settings(settings), _engine(engine), _services(services)
    {
    }

    // Routes the modules' log channels into the logger for as long as this object lives.
    void InitLogger();

    Engine::Task<std::unique_ptr<TamrelModules::CulturesManager>> RetrieveCultures(
        TamrelModules::ProgressCallback cbProgress) const;
    Engine::Task<bool> RetrieveIsTester(TamrelModules::ProgressCallback cbProgress) const;
    std::unique_ptr<AnalyticsManager> CreateAnalyticsManager(bool isTester, const std::string& gameVersion) const;

private:
    TamrelModules::DetectionEnvironment EnvironmentFor(const std::string& endpoint) const;

    const Settings& _settings;
    const Engine::Facilities& _engine;
    TamrelModules::HostServices _services;
    std::vector<Engine::Subscription> _logRoutes;
};
}
