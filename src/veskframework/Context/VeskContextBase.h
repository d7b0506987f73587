#pragma once

#include "veskframework/Context/VeskFeatureBase.h"
#include "veskframework/Systems/VeskSystemsContext.h"

#include <map>
#include <optional>

namespace Vesk::inline Context
{
using VeskFeaturesGroups = std::map<int, VeskFeatures>;

// Owns the services, pools and entities of one game world and runs its systems frame by frame.
// The subclass owns the features, so the systems are destroyed first, then the services, and the pools last.
class VeskContextBase
{
public:
    VeskContextBase(const VeskContextBase&) = delete;
    VeskContextBase& operator=(const VeskContextBase&) = delete;
    virtual ~VeskContextBase();

    VeskInjector& Injector() { return _injector; }
    VeskPoolsContext& Pools() { return _pools; }
    VeskEcs& Ecs() { return _ecs; }
    VeskEcs& GetEcs() { return Ecs(); }
    // The services and the groups exist from Init on; using them earlier throws std::bad_optional_access.
    VeskServicesContext& Services() { return _services.value(); }

    // Injects every system, which creates the services that its fields name, and orders each group.
    // Both arguments must outlive the context.
    void Init(IVeskServicesInitData& servicesInitData, IVeskSystemsInitData& systemsInitData);

    // One frame: a requested switch, the active group's systems, the frame boundary.
    void Run();

    // None before the first switch, and before Init.
    std::optional<int> ActiveFeaturesGroupId() const;
    // The switch clears every pool and the entity world. No id asks for no group at all.
    void RequestFeaturesGroupSwitchOnNextRun(std::optional<int> groupId);
    // A group's systems in their run order.
    const std::vector<IVeskSystem*>& GetAllSystems(int groupId) const;

    virtual const VeskFeaturesGroups& FeaturesGroups() const = 0;
    // Features whose systems join every group.
    virtual const VeskFeatures* BackgroundFeatures() const { return nullptr; }

protected:
    VeskContextBase();

private:
    void AddInjectorSources();
    void OnFeaturesGroupSwitch();

    VeskInjector _injector;
    VeskPoolsContext _pools;
    VeskEcs _ecs;
    std::optional<VeskServicesContext> _services;
    std::optional<VeskSystemsContext> _systems;
};
}
