/*
 * Times the same traffic of small events through the framework's signal pool and through a plain
 * vector, which is the baseline. Each benchmark hands RunFrames a way to add an event, a range to
 * read and a way to end the frame, so the two runs differ only in the container. Allocations are
 * reported beside the time.
 */
#include "AllocationCounter.h"
#include "veskframework/Pools/VeskPoolsContext.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace Bench
{
namespace
{
constexpr int SIGNALS_PER_FRAME = 8;
constexpr int READERS = 2;

// A typical small event.
struct ChangedEv : Vesk::IVeskEntrySignal
{
    int Id = 0;
    int Delta = 0;

    void Set(int id, int delta)
    {
        Id = id;
        Delta = delta;
    }
};
// Holds the event to its two ints: the base must add no bytes, or the cost per event would change
// for both containers.
static_assert(sizeof(ChangedEv) == 8);

// The barriers stand for the calls between one system and the next, across which no compiler keeps a container's
// state in registers.
template <class TAdd, class TSignals, class TEndFrame>
void RunFrames(benchmark::State& state, TAdd add, TSignals& signals, TEndFrame endFrame)
{
    // Lets the container's address escape, so that the compiler must assume each ClobberMemory
    // below may have changed its state.
    benchmark::DoNotOptimize(&signals);
    const auto runFrame = [&] {
        for (int i = 0; i < SIGNALS_PER_FRAME; ++i)
            add().Set(i, -2 * i);
        for (int reader = 0; reader < READERS; ++reader)
        {
            benchmark::ClobberMemory();
            int sum = 0;
            // Event i adds i - 2i = -i, so eight events in view sum to -28.
            for (const ChangedEv& ev : signals)
                sum += ev.Id + ev.Delta;
            benchmark::DoNotOptimize(sum);
        }
        endFrame();
        benchmark::ClobberMemory();
    };

    // One frame runs before the counter is made, so that the container's first growth is not
    // counted. The vector keeps its capacity through clear() and needs no more memory afterwards.
    runFrame();
    const AllocationCounter allocations;
    for (auto _ : state)
        runFrame();
    allocations.Report(state);
}

void SignalsThroughPool(benchmark::State& state)
{
    Vesk::VeskPoolsContext pools;
    auto& writer = pools.GetSignalWrite<ChangedEv>();
    auto& reader = pools.GetSignalRead<ChangedEv>();
    // The reference in the return type matters: a plain lambda would return a copy, and Set would
    // fill that instead of the stored event.
    const auto add = [&]() -> ChangedEv& { return writer.Add(); };
    RunFrames(state, add, reader, [&] { pools.OnNextFrame(); });
}

void SignalsThroughVector(benchmark::State& state)
{
    std::vector<ChangedEv> signals;
    const auto add = [&]() -> ChangedEv& { return signals.emplace_back(); };
    RunFrames(state, add, signals, [&] { signals.clear(); });
}

BENCHMARK(SignalsThroughPool)->Name("Signals/Pool");
BENCHMARK(SignalsThroughVector)->Name("Baseline/Vector");
}
}
