#pragma once

#include "vesksaves/IVeskSaveModel.h"

#include <functional>
#include <string>
#include <vector>

namespace VeskSaves
{
// A change to a loaded model. Its function tells whether it changed anything.
struct Patch
{
    std::string Name;
    std::function<bool(IVeskSaveModel&)> Func;
};

// Runs patches over a loaded model, in the order in which they were added.
class VeskPatcher
{
public:
    void AddPatch(std::string name, std::function<bool(IVeskSaveModel&)> func);

    // Returns the log. What a patch throws goes on to the caller.
    std::string ApplyPatches(IVeskSaveModel& model) const;

private:
    std::vector<Patch> _patches;
};
}
