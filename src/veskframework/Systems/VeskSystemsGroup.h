/*
 * Holds a group's systems as plain pointers, with a separate list for each lifecycle interface, so
 * that a frame visits only the systems that run. The systems must stay alive for as long as the
 * group is used.
 */
#pragma once

#include "veskframework/Systems/IVeskSystem.h"

#include <vector>

namespace Vesk::inline Systems
{
// Systems that are active together, in their run order. It does not own them.
class VeskSystemsGroup
{
public:
    VeskSystemsGroup& AddSystem(IVeskSystem& system);
    const std::vector<IVeskSystem*>& AllSystem() const { return _allSystems; }

    void TryInitSystems(IVeskSystemsInitData& initData);
    void ResumeSystems(IVeskSystemsInitData& initData);
    void PauseSystems();
    void RunSystems();

private:
    void ExpectActive(bool isActive, const char* error) const;

    std::vector<IVeskSystem*> _allSystems;
    std::vector<IVeskInitSystem*> _initSystems;
    std::vector<IVeskRunSystem*> _runSystems;
    std::vector<IVeskPauseSystem*> _pauseSystems;
    std::vector<IVeskResumeSystem*> _resumeSystems;
    // Stays set once TryInitSystems has run, even while the group is paused, and closes the group
    // to AddSystem.
    bool _isInited = false;
    bool _isActive = false;
};
}
