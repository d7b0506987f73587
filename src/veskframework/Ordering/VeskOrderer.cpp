/*
 * Turns a list of systems into a run order: it collects edges that say who runs before whom, sorts
 * the systems into keyed batches, then sorts each batch topologically. Order drives this through
 * one Cache, which lives for a single call. Edges from signal fields and annotations must be in
 * the cache before priorities spread, because spreading follows those edges. The batches are
 * placed from the highest key to the lowest, and the caller's list is replaced only after the
 * final check has passed.
 */
#include "veskframework/Ordering/VeskOrderer.h"

#include "veskframework/Common/VeskTypeName.h"
#include "veskframework/Ordering/VeskOrdererTpSort.h"

#include <fmt/core.h>

#include <algorithm>
#include <functional>
#include <map>
#include <stdexcept>

namespace Vesk::inline Ordering::VeskOrderer
{
namespace
{
using VeskReflection::EKind;
using VeskReflection::SystemType;

// Batches by key in running order: before-all keys are positive, after-all keys negative.
using Batches = std::map<int, VeskTypes, std::greater<>>;

// The constraints among the systems of one Order call.
class Cache
{
public:
    void AddSystemSignalRead(std::type_index system, std::type_index signal)
    {
        _systemToReadSignals.Add(system, signal);
    }
    void AddSystemSignalWrite(std::type_index system, std::type_index signal)
    {
        // Keyed by signal, the reverse of the read links, so that a reader's signals lead straight
        // to their writers.
        _signalToWriteSystems.Add(signal, system);
    }
    const VeskTypes& TryGetSignalsThatSystemRead(std::type_index system) const
    {
        return _systemToReadSignals.Get(system);
    }
    const VeskTypes& TryGetSystemsThatWriteSignal(std::type_index signal) const
    {
        return _signalToWriteSystems.Get(signal);
    }

    const VeskTypeLinks& GetSystemToPrevSystemsMap() const { return _systemToPrevSystems; }
    VeskTypes EnumerateAllPrevSystems(std::type_index system) const
    {
        return _systemToPrevSystems.GetTransitive(system);
    }
    VeskTypes EnumerateAllNextSystems(std::type_index system) const
    {
        return _systemToNextSystems.GetTransitive(system);
    }
    Batches EnumeratePrioritySystemPairsFromMaxToMinCopy() const { return _priorityToSystems; }

    void AddSystemsDependency(std::type_index prev, std::type_index next)
    {
        // Both directions are stored, since a before-all system spreads its key to predecessors
        // and an after-all system to successors.
        _systemToPrevSystems.Add(next, prev);
        _systemToNextSystems.Add(prev, next);
    }

    // Returns 0 for a system without a key, so 0 doubles as the middle batch between before-all
    // and after-all.
    int GetSystemPriority(std::type_index system) const
    {
        const auto found = _systemToPriority.find(system);
        return found == _systemToPriority.end() ? 0 : found->second;
    }

    // Keeps a system in one batch at most: a second call takes it out of the old batch and appends
    // it to the new one, so the last call wins.
    void SetSystemPriority(std::type_index system, int key)
    {
        if (const int oldKey = GetSystemPriority(system); oldKey != 0)
            std::erase(_priorityToSystems[oldKey], system);
        _systemToPriority[system] = key;
        _priorityToSystems[key].push_back(system);
    }

private:
    VeskTypeLinks _systemToReadSignals;
    VeskTypeLinks _signalToWriteSystems;
    Batches _priorityToSystems;
    std::unordered_map<std::type_index, int> _systemToPriority;
    VeskTypeLinks _systemToPrevSystems;
    VeskTypeLinks _systemToNextSystems;
};

const SystemType* FindSystem(const SystemTypes& systems, std::type_index SystemType::*key, std::type_index value)
{
    const auto found = std::ranges::find(systems, value, key);
    return found == systems.end() ? nullptr : *found;
}

// Collects the readers and writers first, because a writer may stand later in the list than its
// reader. Each signal read then gives one edge per writer; a system that reads and writes the same
// signal gets an edge to itself, which counts as self-cyclic.
void AddSignalEdges(const SystemTypes& systems, Cache& cache)
{
    for (const SystemType* system : systems)
    {
        for (const auto& [kind, signal] : system->Fields)
        {
            if (kind == EKind::SignalRead)
                cache.AddSystemSignalRead(system->Type, signal);
            else if (kind == EKind::SignalWrite)
                cache.AddSystemSignalWrite(system->Type, signal);
        }
    }

    for (const SystemType* reader : systems)
    {
        for (const std::type_index signal : cache.TryGetSignalsThatSystemRead(reader->Type))
        {
            for (const std::type_index writer : cache.TryGetSystemsThatWriteSignal(signal))
                cache.AddSystemsDependency(writer, reader->Type);
        }
    }
}

void AddAnnotationEdges(const SystemTypes& systems, Cache& cache)
{
    // Annotations name systems by Id while the cache links them by Type, so both ends are looked
    // up in the list first.
    const auto addEdge = [&](std::type_index prevId, std::type_index nextId) {
        const SystemType* prev = FindSystem(systems, &SystemType::Id, prevId);
        const SystemType* next = FindSystem(systems, &SystemType::Id, nextId);
        if (prev && next)
            cache.AddSystemsDependency(prev->Type, next->Type);
    };

    for (const SystemType* system : systems)
    {
        for (const auto& attribute : system->Attributes)
        {
            if (const auto* after = std::get_if<VeskAfterAttribute>(&attribute))
                addEdge(after->PrevSystem, system->Id);
            else if (const auto* before = std::get_if<VeskBeforeAttribute>(&attribute))
                addEdge(system->Id, before->NextSystem);
        }
    }
}

// For priorities from 0 up the two kinds never share a key: before-all 0 and 2 become 1 and 3,
// after-all 0 and 2 become -1 and -3. Keys run from high to low, so a higher before-all priority
// runs earlier and a higher after-all priority runs later.
void AssignPriorities(const SystemTypes& systems, Cache& cache)
{
    for (const SystemType* system : systems)
    {
        for (const auto& attribute : system->Attributes)
        {
            if (const auto* afterAll = std::get_if<VeskAfterAllAttribute>(&attribute))
                cache.SetSystemPriority(system->Type, ~afterAll->Priority);
            else if (const auto* beforeAll = std::get_if<VeskBeforeAllAttribute>(&attribute))
                cache.SetSystemPriority(system->Type, beforeAll->Priority + 1);
        }
    }
}

// A before-all system takes its predecessors into its batch, an after-all system its successors.
void PropagatePriority(std::type_index system, int key, Cache& cache)
{
    const bool isBeforeAll = key > 0;
    const VeskTypes others =
        isBeforeAll ? cache.EnumerateAllPrevSystems(system) : cache.EnumerateAllNextSystems(system);
    for (const std::type_index other : others)
    {
        const int otherKey = cache.GetSystemPriority(other);
        if (otherKey == 0)
        {
            cache.SetSystemPriority(other, key);
        }
        else if (isBeforeAll ? otherKey < key : otherKey > key)
        {
            // For example, a predecessor at key 1 of a before-all system at key 3 lands here,
            // since its batch would run after the system that needs it.
            throw std::runtime_error(
                fmt::format("system {0} should go {1} {2} (priority: {3}), but {0} specifies priority {4}",
                            TypeName(other), isBeforeAll ? "before" : "after", TypeName(system), key, otherKey));
        }
    }
}

void PropagatePriorities(Cache& cache)
{
    // A copy, because the batches grow on the way.
    for (const auto& [key, batch] : cache.EnumeratePrioritySystemPairsFromMaxToMinCopy())
    {
        for (const std::type_index system : batch)
            PropagatePriority(system, key, cache);
    }
}

VeskTypes SortBatches(const VeskTypes& types, const Cache& cache)
{
    Batches batches = cache.EnumeratePrioritySystemPairsFromMaxToMinCopy();
    std::ranges::copy_if(types, std::back_inserter(batches[0]),
                         [&](std::type_index type) { return cache.GetSystemPriority(type) == 0; });

    // Shared by all batches, so a system placed during an earlier batch is not placed again.
    VeskOrdererTpSort::VisitStates visitStates;
    VeskTypes result;
    for (const auto& [key, batch] : batches)
        VeskOrdererTpSort::Sort(key, batch, cache.GetSystemToPrevSystemsMap(), visitStates, result);
    return result;
}
}

void Order(SystemTypes& systems, bool isVerboseSanitizing)
{
    if (systems.size() <= 1)
        return;

    VeskTypes types;
    std::ranges::transform(systems, std::back_inserter(types), &SystemType::Type);

    Cache cache;
    // These optional early checks name the stage whose edges closed a cycle; without them a cycle
    // surfaces only when the batches are sorted.
    const auto sanitize = [&](const char* desc) {
        if (isVerboseSanitizing)
            VeskOrdererTpSort::ThrowOnCyclic(types, cache.GetSystemToPrevSystemsMap(), desc, std::nullopt);
    };
    AddSignalEdges(systems, cache);
    sanitize("sanitize after consuming/producing");
    AddAnnotationEdges(systems, cache);
    sanitize("sanitize after VeskAfter/VeskBefore");
    AssignPriorities(systems, cache);
    PropagatePriorities(cache);

    const VeskTypes order = SortBatches(types, cache);
    VeskOrdererTpSort::ThrowOnFinalCheck(order, cache.GetSystemToPrevSystemsMap());

    SystemTypes ordered;
    for (const std::type_index type : order)
        ordered.push_back(FindSystem(systems, &SystemType::Type, type));
    systems = std::move(ordered);
}
}
