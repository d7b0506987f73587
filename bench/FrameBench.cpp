#include "AllocationCounter.h"
#include "MidGame.h"
#include "engine/render/OffscreenTarget.h"

#include <benchmark/benchmark.h>

#include <chrono>

namespace Bench
{
namespace
{
using Clock = std::chrono::steady_clock;

constexpr Engine::PixelSize SCREEN{540, 960};

// Few enough for each step to move a countdown that is kept in a float.
constexpr int QUIET_STEPS = 100'000;
constexpr float QUIET_SECS = 0.8f;

// The buttons that lead from the street to each screen; none for the street itself.
constexpr std::string_view OPENERS[] = {
    "", "ActiveOrdersToggle", "PendedOrdersToggle", "StorageToggle", "ShopToggle", "Area", "Health", "OfferIcon"};

// With the repairs on show, whose bars and timers are fed in every frame. The step that words the van's countdown anew
// is not a quiet one, so a stretch begins just after it and ends before the next.
void BeginQuietStretch(MidGame& game)
{
    game.Tap("ActiveOrdersToggle");
    Engine::Node& van = Testing::Find(game.Root(), "Van");
    const std::vector<std::string> texts = Testing::TextsOf(van);
    game.WaitUntil([&] { return Testing::TextsOf(van) != texts; });
    game.Delta = QUIET_SECS / QUIET_STEPS;
    game.Step();
}

void FrameLogic(benchmark::State& state)
{
    benchmark::Counter& allocs = state.counters["allocs"] = {0, benchmark::Counter::kAvgIterations};
    std::optional<MidGame> game;
    while (state.KeepRunningBatch(QUIET_STEPS))
    {
        state.PauseTiming();
        BeginQuietStretch(game.emplace());
        Game::VeskCtx& vesk = game->Ctx().Vesk();
        state.counters["systems"] = static_cast<double>(vesk.GetAllSystems(*vesk.ActiveFeaturesGroupId()).size());
        state.ResumeTiming();

        const AllocationCounter allocations;
        for (int i = 0; i < QUIET_STEPS; ++i)
            vesk.Run();
        allocs.value += static_cast<double>(allocations.Count());
        game->CheckBusy();
    }
}

// A screen of the mid-game, and a window to draw it in.
class Sitting
{
public:
    explicit Sitting(std::string_view opener)
    {
        if (!opener.empty())
            _game.Tap(opener);
        _game.Wait(0.5f);
        Draw();
    }

    void Draw()
    {
        _game.Runtime().GetScene().Draw(_commands);
        _target.DrawInFull(_commands);
    }

    Clock::duration TimeBestDraw()
    {
        Clock::duration best = Clock::duration::max();
        for (int i = 0; i < 20; ++i)
        {
            const Clock::time_point start = Clock::now();
            Draw();
            best = std::min(best, Clock::now() - start);
        }
        return best;
    }

private:
    MidGame _game;
    Engine::OffscreenTarget _target{SCREEN, SPANNER_ASSETS_DIR, Testing::ShippedFonts()};
    Engine::DrawList _commands;
};

std::string_view FindBusiestScreen()
{
    std::vector<Clock::duration> times;
    for (const std::string_view opener : OPENERS)
        times.push_back(Sitting(opener).TimeBestDraw());
    return OPENERS[std::ranges::max_element(times) - times.begin()];
}

void FrameDraw(benchmark::State& state)
{
    static const std::string_view opener = FindBusiestScreen();
    Sitting sitting(opener);
    for (auto _ : state)
        sitting.Draw();
    state.SetLabel(opener.empty() ? "the street" : "after a tap on " + std::string(opener));
}

void BaselineBlend(benchmark::State& state)
{
    Engine::OffscreenTarget target(SCREEN, SPANNER_ASSETS_DIR, Testing::ShippedFonts());
    target.BlendVeil();
    for (auto _ : state)
        target.BlendVeil();
}

BENCHMARK(FrameLogic)->Name("Frame/Logic");
BENCHMARK(FrameDraw)->Name("Frame/Draw");
BENCHMARK(BaselineBlend)->Name("Baseline/Blend");
}
}
