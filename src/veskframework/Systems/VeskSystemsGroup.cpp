/*
 * Sorts systems by the lifecycle interfaces they implement and calls each kind in the order in
 * which the systems were added. Adding comes first, then TryInitSystems; after that ResumeSystems
 * and PauseSystems must alternate, with RunSystems allowed only while the group is active. A call
 * out of this order throws.
 */
#include "veskframework/Systems/VeskSystemsGroup.h"

#include <stdexcept>

namespace Vesk::inline Systems
{
namespace
{
template <class TKind>
void AddIfOfKind(std::vector<TKind*>& systems, IVeskSystem& system)
{
    // IVeskSystem is a virtual base, so a static_cast down from it would not compile.
    if (auto* ofKind = dynamic_cast<TKind*>(&system))
        systems.push_back(ofKind);
}
}

VeskSystemsGroup& VeskSystemsGroup::AddSystem(IVeskSystem& system)
{
    if (_isInited)
        throw std::runtime_error("Impossible to add system if systems of the group is already inited.");

    _allSystems.push_back(&system);
    // The checks are independent: a system with both Init and Run goes into two lists, and one
    // with neither interface may be in _allSystems alone.
    AddIfOfKind(_initSystems, system);
    AddIfOfKind(_runSystems, system);
    AddIfOfKind(_pauseSystems, system);
    AddIfOfKind(_resumeSystems, system);
    return *this;
}

void VeskSystemsGroup::TryInitSystems(IVeskSystemsInitData& initData)
{
    if (_isInited)
        return;

    // Set before the calls, so that an Init that tries to add a system to this group is refused
    // instead of changing the list being walked.
    _isInited = true;
    for (IVeskInitSystem* system : _initSystems)
        system->Init(initData);
}

void VeskSystemsGroup::ResumeSystems(IVeskSystemsInitData& initData)
{
    ExpectActive(false, "Group is already active!");
    _isActive = true;
    for (IVeskResumeSystem* system : _resumeSystems)
        system->Resume(initData);
}

void VeskSystemsGroup::PauseSystems()
{
    ExpectActive(true, "Group is already inactive!");
    _isActive = false;
    for (IVeskPauseSystem* system : _pauseSystems)
        system->Pause();
}

void VeskSystemsGroup::RunSystems()
{
    ExpectActive(true, "Group is inactive!");
    for (IVeskRunSystem* system : _runSystems)
        system->Run();
}

void VeskSystemsGroup::ExpectActive(bool isActive, const char* error) const
{
    if (!_isInited)
        throw std::runtime_error("Group is not inited!");
    if (_isActive != isActive)
        throw std::runtime_error(error);
}
}
