/*
 * Runs the added patches in turn over one model, so each sees the changes of those before it, and
 * logs the names of those that changed something.
 */
#include "vesksaves/VeskPatcher.h"

namespace VeskSaves
{
void VeskPatcher::AddPatch(std::string name, std::function<bool(IVeskSaveModel&)> func)
{
    _patches.push_back({std::move(name), std::move(func)});
}

std::string VeskPatcher::ApplyPatches(IVeskSaveModel& model) const
{
    std::string log;
    for (const Patch& patch : _patches)
        if (patch.Func(model))
            log += "applied " + patch.Name + "; ";
    return log + "done; ";
}
}
