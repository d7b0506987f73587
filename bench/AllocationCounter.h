#pragma once

#include <benchmark/benchmark.h>

#include <cstdint>

namespace Bench
{
// Counts this thread's calls of operator new from its construction on. Make it after the warm-up.
class AllocationCounter
{
public:
    AllocationCounter();

    std::int64_t Count() const;
    // Adds the counter "allocs": allocations per iteration.
    void Report(benchmark::State& state) const;

private:
    std::int64_t _start;
};
}
