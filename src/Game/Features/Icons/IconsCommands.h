#pragma once

#include "veskframework/Pools/VeskEntries.h"

#include <string>

namespace Game::inline Features::inline Icons::inline Commands
{
// The player tapped a side icon.
struct IconTapCmd : Vesk::IVeskEntrySignal
{
    void Set(std::string id) { Id = std::move(id); }

    std::string Id;
};
}
