#pragma once

#include "veskframework/Ecs/VeskEnt.h"

#include <optional>

namespace Vesk::inline Ecs
{
// Marks a component struct.
struct IVeskEntryComp
{
};

// The world's view of any component pool.
class IVeskCompPoolInternal
{
public:
    virtual ~IVeskCompPoolInternal() = default;

    virtual bool Has(std::optional<VeskEnt> ent) const = 0;
    // Only for an entity that has the component. No filter is told.
    virtual void RemoveWithoutCb(VeskEnt ent) = 0;
    virtual void Clear() = 0;
};

// The components of one type, without the right to add. For an absent handle Has and TryRemove answer false.
template <class T>
class IVeskCompGet
{
public:
    virtual ~IVeskCompGet() = default;

    virtual bool Has(std::optional<VeskEnt> ent) const = 0;
    virtual T& Get(std::optional<VeskEnt> ent) = 0;
    virtual void Remove(std::optional<VeskEnt> ent) = 0;
    virtual bool TryRemove(std::optional<VeskEnt> ent) = 0;
};

// The components of one type, with every right.
template <class T>
class IVeskCompFull : public IVeskCompGet<T>
{
public:
    // A new component with default values.
    virtual T& Add(std::optional<VeskEnt> ent) = 0;
    virtual T& AddOrGet(std::optional<VeskEnt> ent) = 0;
};
}
