/*
 * Sets up one world's services and system groups, then runs them frame by frame. Init fills both
 * optional contexts, registers the injector's sources, injects the systems and hands each group
 * its sorted list. Run and the group calls read what Init filled, so Init has to come first. A
 * group switch comes back through the callback given to the systems context and empties the pools
 * and the entity world.
 */
#include "veskframework/Context/VeskContextBase.h"

#include "veskframework/Common/VeskTypeName.h"
#include "veskframework/Ordering/VeskOrderer.h"
#include "veskframework/Ordering/VeskOrdererSortingException.h"

#include <stdexcept>

namespace Vesk::inline Context
{
namespace
{
using SystemsByType = std::unordered_map<std::type_index, IVeskSystem*>;

void CollectSystems(const VeskFeatures& features, VeskInjector& injector, SystemsByType& objects,
                    VeskOrderer::SystemTypes& types)
{
    for (const auto& feature : features)
    {
        for (const auto& [object, type, inject] : feature->Systems())
        {
            // One map serves the background and all groups, so a type listed in two groups throws
            // as well.
            if (!objects.emplace(type.Type, object.get()).second)
                throw std::invalid_argument("duplicate key: system " + TypeName(type.Type) + " is listed twice");
            // Points into the feature's own vector, which must not change while the list is in
            // use.
            types.push_back(&type);
            inject(injector, *object);
        }
    }
}

void OrderSystems(VeskOrderer::SystemTypes& types)
{
    try
    {
        VeskOrderer::Order(types);
    }
    catch (const VeskOrdererSortingException& error)
    {
        throw std::runtime_error(error.GetFullMsg());
    }
}
}

VeskContextBase::VeskContextBase() = default;

VeskContextBase::~VeskContextBase() = default;

void VeskContextBase::Init(IVeskServicesInitData& servicesInitData, IVeskSystemsInitData& systemsInitData)
{
    // The injector would go on handing out the services of the first call.
    if (_services)
        throw std::logic_error("context is already inited");

    _services.emplace(servicesInitData);
    _systems.emplace(systemsInitData, [this] { OnFeaturesGroupSwitch(); });
    // Has to precede CollectSystems: a field whose source is not registered yet is skipped without
    // an error.
    AddInjectorSources();

    SystemsByType objects;
    VeskOrderer::SystemTypes backgroundTypes;
    if (const VeskFeatures* background = BackgroundFeatures())
        CollectSystems(*background, _injector, objects, backgroundTypes);

    for (const auto& [groupId, features] : FeaturesGroups())
    {
        // Background systems were injected once above. Each group copies only the pointers to
        // their types and sorts them among its own.
        VeskOrderer::SystemTypes types = backgroundTypes;
        CollectSystems(features, _injector, objects, types);
        OrderSystems(types);

        VeskSystemsGroup& group = _systems->AddGroup(groupId);
        for (const VeskReflection::SystemType* type : types)
            group.AddSystem(*objects.at(type->Type));
    }
    // Waits until the last system is injected, because each injection may still create services.
    _services->FinalizeInit();
}

void VeskContextBase::Run()
{
    _systems.value().Run();
    _pools.OnNextFrame();
}

std::optional<int> VeskContextBase::ActiveFeaturesGroupId() const
{
    return _systems ? _systems->ActiveGroupId() : std::nullopt;
}

void VeskContextBase::RequestFeaturesGroupSwitchOnNextRun(std::optional<int> groupId)
{
    _systems.value().RequestSwitchOnNextRun(groupId);
}

const std::vector<IVeskSystem*>& VeskContextBase::GetAllSystems(int groupId) const
{
    return _systems.value().GetAllSystems(groupId);
}

void VeskContextBase::AddInjectorSources()
{
    _injector.AddSource(*_services);
    _injector.AddSource(_pools);
    _injector.AddSource(GetEcs());
}

void VeskContextBase::OnFeaturesGroupSwitch()
{
    _pools.Clear();
    _ecs.Clear();
}
}
