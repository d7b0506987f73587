/*
 * Keeps the groups by id and switches between them at the start of Run, so a request made by a
 * running system waits for the next Run and does not interrupt the current pass. A switch pauses
 * the old group, calls the callback, then initialises the new group if needed and resumes it, all
 * before the new group runs in that same call.
 */
#include "veskframework/Systems/VeskSystemsContext.h"

#include <fmt/core.h>

#include <stdexcept>
#include <utility>

namespace Vesk::inline Systems
{
VeskSystemsContext::VeskSystemsContext(IVeskSystemsInitData& systemsInitData, std::function<void()> cbOnSwitch)
    : _systemsInitData(systemsInitData), _cbOnSwitch(std::move(cbOnSwitch))
{
}

const std::vector<IVeskSystem*>& VeskSystemsContext::GetAllSystems(int groupId) const
{
    return _groupsMap.at(groupId).AllSystem();
}

VeskSystemsGroup& VeskSystemsContext::AddGroup(int groupId)
{
    const auto [group, isNew] = _groupsMap.try_emplace(groupId);
    if (!isNew)
        throw std::runtime_error(fmt::format("Group with id {} already exists.", groupId));
    // Map nodes do not move, so this reference and _activeGroup stay valid as more groups are
    // added.
    return group->second;
}

void VeskSystemsContext::RequestSwitchOnNextRun(std::optional<int> groupId)
{
    // A separate flag is needed because an empty id is itself a request. A later request replaces
    // an earlier one.
    _isSwitchRequested = true;
    _requestedSwitchGroupId = groupId;
}

void VeskSystemsContext::Run()
{
    if (_isSwitchRequested)
    {
        PerformSwitch(_requestedSwitchGroupId);
        _isSwitchRequested = false;
    }
    if (_activeGroup)
        _activeGroup->RunSystems();
}

void VeskSystemsContext::PerformSwitch(std::optional<int> groupId)
{
    // Asking for the group that is already active neither pauses nor resumes it, and the callback
    // is not called.
    if (groupId == _activeGroupId)
        return;

    if (_activeGroup)
        _activeGroup->PauseSystems();
    if (_cbOnSwitch)
        _cbOnSwitch();

    _activeGroupId = groupId;
    _activeGroup = nullptr;
    if (!groupId)
        return;

    const auto group = _groupsMap.find(*groupId);
    if (group == _groupsMap.end())
        throw std::runtime_error(fmt::format("group {} does not exist", *groupId));

    _activeGroup = &group->second;
    _activeGroup->TryInitSystems(_systemsInitData);
    _activeGroup->ResumeSystems(_systemsInitData);
}
}
