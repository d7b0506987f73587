/*
 * Stores what the start-up sequence creates and hands it out by reference. The getters for late
 * objects go through one check, so using one too early fails with its name instead of following a
 * null pointer.
 */
#include "Game/Startup/GameCtx.h"

#include "Game/Globals/Analytics/AnalyticsManager.h"
#include "Game/Globals/ScreenScaling/ScreenScaler.h"
#include "Game/Startup/VeskCtx.h"
#include "modules/Cultures/CulturesManager.h"
#include "vesksaves/VeskSaver.h"

#include <stdexcept>

namespace Game::inline Contexts
{
namespace
{
// An unset "Models" throws with the text "Models is not set yet".
template <typename T>
T& Required(const std::unique_ptr<T>& object, const char* name)
{
    if (!object)
        throw std::logic_error(std::string(name) + " is not set yet");
    return *object;
}
}

GameCtx::GameCtx(Engine::Node& node, Refs refs) : Component(node), _refs(refs) {}

// Defined here because the owning pointers need complete types to delete, and the header merely
// declares several of them.
GameCtx::~GameCtx() = default;

IScreenHelper& GameCtx::ScreenHelper() const
{
    return _refs.ScreenScaler;
}

ModelsCtx& GameCtx::Models()
{
    return Required(_models, "Models");
}

VeskCtx& GameCtx::Vesk() const
{
    return Required(_vesk, "Vesk");
}

Vesk::VeskPoolsContext& GameCtx::VeskPools() const
{
    // Goes through Vesk(), so it throws in the same way before SetVesk.
    return Vesk().Pools();
}

TamrelModules::CulturesManager& GameCtx::CulturesManager() const
{
    return Required(_culturesManager, "CulturesManager");
}

AnalyticsManager& GameCtx::AnalyticsManager() const
{
    return Required(_analyticsManager, "AnalyticsManager");
}

VeskSaves::VeskSaver& GameCtx::Saver() const
{
    return Required(_saver, "Saver");
}

void GameCtx::SetModels(ModelsCtx models, bool isNewGame)
{
    // A second call would destroy the previous models and leave references to them dangling.
    _models = std::make_unique<ModelsCtx>(std::move(models));
    _isNewGame = isNewGame;
}

void GameCtx::SetVesk(std::unique_ptr<VeskCtx> vesk)
{
    _vesk = std::move(vesk);
}

void GameCtx::SetCulturesManager(std::unique_ptr<TamrelModules::CulturesManager> manager)
{
    _culturesManager = std::move(manager);
}

void GameCtx::SetAnalyticsManager(std::unique_ptr<Game::AnalyticsManager> manager)
{
    _analyticsManager = std::move(manager);
}

void GameCtx::SetSaver(std::unique_ptr<VeskSaves::VeskSaver> saver)
{
    _saver = std::move(saver);
}
}
