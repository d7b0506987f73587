/*
 * Declares the object that ties the game's parts together. Configs, UI, world and screen scaler
 * come in as references at construction, while models and services arrive later through setters
 * and are owned here. Time, input and randomness are passed on from the engine's facilities. Code
 * that holds one of the interface views gets no setter through it.
 */
#pragma once

#include "Game/Contexts/ICtxForServices.h"
#include "Game/Contexts/ICtxForSystems.h"
#include "Game/Contexts/ICtxForUi.h"
#include "Game/Contexts/ICtxForWorld.h"
#include "Game/Models/ModelsCtx.h"
#include "engine/scene/Component.h"

#include <memory>

namespace TamrelModules::inline Cultures
{
class CulturesManager;
}

namespace VeskSaves
{
class VeskSaver;
}

namespace Game::inline Globals::inline ScreenScaling
{
class ScreenScaler;
}

namespace Game::inline Contexts
{
class VeskCtx;

// The composition root. The start-up sequence fills it; everybody else sees it through one of its four views.
class GameCtx final : public Engine::Component,
                      public ICtxForSystems,
                      public ICtxForServices,
                      public ICtxForUi,
                      public ICtxForWorld
{
public:
    // These are references, so whatever they name must outlive the context.
    struct Refs
    {
        const ConfigsCtx& Configs;
        Game::ScreenScaler& ScreenScaler;
        UiCtx& Ui;
        WorldCtx& World;
    };

    GameCtx(Engine::Node& node, Refs refs);
    ~GameCtx() override;

    const ConfigsCtx& Configs() const override { return _refs.Configs; }
    // The type is qualified because the method of the same name hides it inside the class.
    // AnalyticsManager below needs the same.
    Game::ScreenScaler& ScreenScaler() const { return _refs.ScreenScaler; }
    // Defined in the source file, since turning a ScreenScaler into an IScreenHelper needs its
    // full type and here it is just declared.
    IScreenHelper& ScreenHelper() const override;
    UiCtx& Ui() const override { return _refs.Ui; }
    WorldCtx& World() const override { return _refs.World; }

    const Engine::Time& Time() const override { return GetFacilities().Time; }
    const Engine::Input& Input() const override { return GetFacilities().Input; }
    Engine::IRandom& Random() const override { return GetFacilities().Random; }

    // Each of these throws std::logic_error until the start-up sequence has set it.
    ModelsCtx& Models() override;
    VeskCtx& Vesk() const;
    Vesk::VeskPoolsContext& VeskPools() const override;
    TamrelModules::CulturesManager& CulturesManager() const;
    Game::AnalyticsManager& AnalyticsManager() const override;
    VeskSaves::VeskSaver& Saver() const;

    // Unlike the getters above, these two flags do not throw: they read false until SetModels and
    // SetTester have run.
    bool IsNewGame() const override { return _isNewGame; }
    bool IsTester() const { return _isTester; }

    void SetModels(ModelsCtx models, bool isNewGame);
    void SetVesk(std::unique_ptr<VeskCtx> vesk);
    void SetCulturesManager(std::unique_ptr<TamrelModules::CulturesManager> manager);
    void SetAnalyticsManager(std::unique_ptr<Game::AnalyticsManager> manager);
    void SetSaver(std::unique_ptr<VeskSaves::VeskSaver> saver);
    void SetTester(bool isTester) { _isTester = isTester; }

private:
    Refs _refs;
    // Members are destroyed in reverse order, so anything new that the systems may point to
    // belongs above _vesk.
    std::unique_ptr<ModelsCtx> _models;
    std::unique_ptr<TamrelModules::CulturesManager> _culturesManager;
    std::unique_ptr<Game::AnalyticsManager> _analyticsManager;
    std::unique_ptr<VeskSaves::VeskSaver> _saver;
    bool _isNewGame = false;
    bool _isTester = false;

    // Last, so that the systems and services go before what they point to.
    std::unique_ptr<VeskCtx> _vesk;
};
}
