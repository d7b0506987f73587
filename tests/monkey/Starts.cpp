#include "monkey/Starts.h"

#include "support/SaveAt.h"

#include <ranges>

namespace Testing
{
using namespace Game;

namespace
{
int LastArea(const ConfigsCtx& configs)
{
    return static_cast<int>(configs.Areas.Areas.size()) - 1;
}

// Half of these players have next to nothing, so that prices keep crossing their money.
ModelsCtx SaveWithSomeMoney(const ConfigsCtx& configs, Engine::IRandom& random, int area, float progress)
{
    const float unitMs = configs.Areas.Areas.at(area).Stands.back().BuildCostMs;
    const float ms = unitMs * random.Float(0, random.Int(0, 2) == 0 ? 0.1f : 30);
    return SaveAt(configs, {area, progress, ms, random.Int(0, 60)});
}

// Just after a relocation: only the first stand is built.
ModelsCtx Early(const ConfigsCtx& configs, Engine::IRandom& random)
{
    const int area = random.Int(1, LastArea(configs) + 1);
    ModelsCtx save = SaveWithSomeMoney(configs, random, area, 0);
    for (const ConfigStand& stand : configs.Areas.Areas[area].Stands | std::views::drop(1))
    {
        save.Game->Stands.DetailIdToLvl.Set(stand.DetailId->Raw, 0);
        save.Game->Storage.DetailIdToCount.Remove(stand.DetailId->Raw);
    }
    return save;
}

ModelsCtx Middle(const ConfigsCtx& configs, Engine::IRandom& random)
{
    const int area = random.Int(1, LastArea(configs));
    return SaveWithSomeMoney(configs, random, area, random.Float(0.2f, 0.8f));
}

// Every stand is complete, and the money is about the price of the relocation.
ModelsCtx Brink(const ConfigsCtx& configs, Engine::IRandom& random)
{
    const int area = random.Int(1, LastArea(configs));
    return SaveAt(configs, {area, 1, configs.Areas.Areas[area].NextAreaChangeCostMs * random.Float(0.9f, 1.5f), 10});
}

// A few levels from the end of the game, with the money for them.
ModelsCtx Last(const ConfigsCtx& configs, Engine::IRandom& random)
{
    return SaveAt(configs, {LastArea(configs), random.Float(0.9f, 1), random.Float(0, 3e7f), random.Int(0, 2000)});
}
}

const std::vector<Start>& AllStarts()
{
    static const std::vector<Start> starts{
        {"new", ShippedContent},
        {"early", ShippedContent, Early},
        {"middle", ShippedContent, Middle},
        {"brink", ShippedContent, Brink},
        {"last", ShippedContent, Last},
        {"damaged", ShippedContent, Middle, true},
        {"fixture", FixtureContent},
        {"fixture-brink", FixtureContent, Brink},
        {"fixture-damaged", FixtureContent, Early, true},
    };
    return starts;
}
}
