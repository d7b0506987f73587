#pragma once

#include "Game/Features/Money/MoneyService.h"
#include "Game/Features/Orders/OrdersCommands.h"
#include "Game/Features/Orders/OrdersService.h"
#include "Game/Features/Screens/ScreensCommands.h"
#include "Game/Features/Stands/StandsCommands.h"
#include "Game/Features/Storage/StorageService.h"
#include "Game/Features/Techs/TechsCommands.h"
#include "Game/Features/Traits/TraitsService.h"
#include "Game/Features/Upgrades/UpgradesCommands.h"
#include "support/GameHarness.h"
#include "support/SaveAt.h"

#include <gmock/gmock.h>

namespace Game
{
// The whole game on a copy of the fixture content, driven by commands. Time moves only in Pass.
class SimulationTest : public testing::Test
{
protected:
    // A power of two, so that countdowns end on exact frames.
    static constexpr float DELTA = 0.25f;

    // No offer comes by itself unless a test gives it weight.
    SimulationTest()
    {
        for (ConfigArea& area : _content.Configs.Areas.Areas)
            for (auto& entry : area.FastOffers)
                entry.Chance = 0;
    }

    // Returns after the first frame of the simulation, in which no time has passed.
    void Start(std::optional<ModelsCtx> save = {})
    {
        _game.emplace(Testing::GameOptions{.Content = &_content, .Save = save, .Delta = DELTA, .StartsAtOnce = false});
        _game->Settings.ModulesSettings.IsAnalyticsProduction = true;
        Launch();
    }

    void Restart()
    {
        _game->Quit();
        Launch();
    }

    ModelsCtx SaveAt(const Testing::Stage& stage) const { return Testing::SaveAt(_content.Configs, stage); }

    // Runs the systems once and calls `inspect` while the frame's events can still be read.
    void Frame(const std::function<void()>& inspect = [] {})
    {
        _game->Facilities().Time.Advance(0);
        for (Vesk::IVeskSystem* system : _game->Ctx().Vesk().GetAllSystems(0))
            dynamic_cast<Vesk::IVeskRunSystem&>(*system).Run();
        inspect();
        _game->Ctx().VeskPools().OnNextFrame();
    }

    void Frames(int count)
    {
        for (int i = 0; i < count; ++i)
            Frame();
    }

    // Runs a frame and gives the events of one kind that it raised.
    template <typename T>
    std::vector<T> FrameEvents()
    {
        std::vector<T> events;
        Frame([&] { events = Events<T>(); });
        return events;
    }

    template <typename T>
    std::vector<T> Events() const
    {
        std::vector<T> events;
        for (const T& event : _game->Ctx().VeskPools().GetSignalRead<T>())
            events.push_back(event);
        return events;
    }

    void Pass(float secs) { _game->Wait(secs); }

    template <typename T>
    T& Send() const
    {
        return _game->Send<T>();
    }

    template <typename T>
    T& Service() const
    {
        return _game->Service<T>();
    }

    template <typename TScreen>
    void Show()
    {
        Send<ScreenShowCmd>().Set<TScreen>(true);
        Frames(2);
    }

    template <typename TScreen>
    void Hide()
    {
        Send<ScreenHideCmd>().Set<TScreen>();
        Frames(2);
    }

    ModelGame& Model() const { return _game->Model(); }
    OrdersService& Orders() const { return Service<OrdersService>(); }
    float Trait(ETrait trait) const { return Service<TraitsService>().GetValue(trait); }
    int Stored(std::string_view raw) const { return Service<StorageService>().GetCount(Detail(raw)); }

    ConfigArea& Area(int number = 1) { return _content.Configs.Areas.Areas.at(number); }
    const ConfigDetailId& Detail(std::string_view raw) const { return *_content.Configs.FindDetailId(raw); }

    ConfigStand& Stand(std::string_view raw, int area = 1)
    {
        return *std::ranges::find(Area(area).Stands, &Detail(raw), &ConfigStand::DetailId);
    }

    ConfigUpgrade& Upgrade(const std::string& id)
    {
        return *std::ranges::find(Area().Upgrades, id, &ConfigUpgrade::Id);
    }

    void SetMs(float ms)
    {
        auto& changedEv = _game->Ctx().VeskPools().GetSignalWrite<MsChangedEv>();
        Service<MoneyService>().ChangeMs(ms - Model().Ms, ESource::Qa, changedEv);
        Frame();
    }

    void BuyStand(std::string_view raw)
    {
        Send<StandPurchaseCmd>().Set(Stand(raw));
        Frame();
    }

    void BuyUpgrade(const std::string& id)
    {
        Send<UpgradePurchaseCmd>().Set(Upgrade(id));
        Frame();
    }

    void BuyTech(const std::string& id)
    {
        Send<TechPurchaseCmd>().Set(_content.Configs.Techs.Get(id));
        Frame();
    }

    void Take(int orderId)
    {
        Send<OrderTakeCmd>().Set(orderId);
        Frame();
    }

    void Repair(int orderId, bool isByStaff)
    {
        Send<OrderRepairStartCmd>().Set(orderId, isByStaff);
        Frame();
    }

    // Adds an active order for tyres that pays 100, and keeps new orders away.
    static int AddActiveOrder(ModelsCtx& save, int tyresCount = 2)
    {
        ModelOrders& orders = save.Game->Orders;
        orders.SecsBeforeNextOrder = 1000;
        orders.ActiveOrders.push_back(
            {.Id = orders.NextOrderId, .DetailsIds = {"tyre"}, .DetailsCounts = {tyresCount}, .RewardMs = 100});
        return orders.NextOrderId++;
    }

    Content _content = LoadContent(SPANNER_ASSETS_DIR, Testing::FIXTURE_CONFIG_DIR);
    std::optional<Testing::GameHarness> _game;

private:
    // The social SDK starts in the frame that ends the start-up, so the next frame is the simulation's first.
    void Launch()
    {
        const int launchesCount = _game->Services.Social.InitCount;
        _game->Launch();
        _game->WaitUntil([&] {
            if (const Engine::Node* accept = Testing::TryFind(_game->Root(), "Accept"))
                _game->TapAt(accept->WorldBounds().Center());
            return _game->Services.Social.InitCount > launchesCount;
        });
        _game->Runtime().Step(0);
    }
};
}
