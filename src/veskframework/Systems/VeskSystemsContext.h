#pragma once

#include "veskframework/Systems/VeskSystemsGroup.h"

#include <functional>
#include <map>
#include <optional>

namespace Vesk::inline Systems
{
// The systems groups by id, of which at most one is active.
class VeskSystemsContext
{
public:
    // cbOnSwitch is called between pausing the old group and activating the new one.
    VeskSystemsContext(IVeskSystemsInitData& systemsInitData, std::function<void()> cbOnSwitch);

    std::optional<int> ActiveGroupId() const { return _activeGroupId; }
    const std::vector<IVeskSystem*>& GetAllSystems(int groupId) const;

    VeskSystemsGroup& AddGroup(int groupId);
    // No id asks for no group at all.
    void RequestSwitchOnNextRun(std::optional<int> groupId);
    void Run();

private:
    void PerformSwitch(std::optional<int> groupId);

    std::map<int, VeskSystemsGroup> _groupsMap;
    IVeskSystemsInitData& _systemsInitData;
    std::function<void()> _cbOnSwitch;
    VeskSystemsGroup* _activeGroup = nullptr;
    bool _isSwitchRequested = false;
    std::optional<int> _requestedSwitchGroupId;
    std::optional<int> _activeGroupId;
};
}
