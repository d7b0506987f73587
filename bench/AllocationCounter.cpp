/*
 * Replaces the global operator new and delete so that each successful call of new adds one to a
 * count kept per thread. A counter object remembers the count at its construction and reports the
 * difference. Frees are not subtracted, so the figure is allocations made, not memory held.
 */
#include "AllocationCounter.h"

#include <algorithm>
#include <cstdlib>
#include <new>

namespace
{
thread_local std::int64_t allocations = 0;

void* CountAllocation(void* memory)
{
    if (!memory)
        throw std::bad_alloc();
    ++allocations;
    return memory;
}
}

// The array and nothrow forms of the standard library call these.
void* operator new(std::size_t size)
{
    // malloc may answer a request for 0 bytes with null, which would be thrown as bad_alloc, so at
    // least one byte is asked for.
    return CountAllocation(std::malloc(std::max<std::size_t>(size, 1)));
}

void* operator new(std::size_t size, std::align_val_t alignment)
{
    const auto step = static_cast<std::size_t>(alignment);
    // The size passed on is a multiple of the alignment and never zero: with a step of 32, 0 bytes
    // become 32, 40 become 64 and 64 become 96.
    return CountAllocation(std::aligned_alloc(step, (size / step + 1) * step));
}

void operator delete(void* memory) noexcept
{
    std::free(memory);
}

void operator delete(void* memory, std::size_t) noexcept
{
    std::free(memory);
}

void operator delete(void* memory, std::align_val_t) noexcept
{
    std::free(memory);
}

void operator delete(void* memory, std::size_t, std::align_val_t) noexcept
{
    std::free(memory);
}

namespace Bench
{
AllocationCounter::AllocationCounter() : _start(allocations) {}

std::int64_t AllocationCounter::Count() const
{
    return allocations - _start;
}

void AllocationCounter::Report(benchmark::State& state) const
{
    // Read first: adding the counter allocates too.
    const auto count = static_cast<double>(Count());
    state.counters["allocs"] = benchmark::Counter(count, benchmark::Counter::kAvgIterations);
}
}
