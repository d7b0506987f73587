#pragma once

#include "Game/Features/Money/MoneyService.h"
#include "Game/Features/Stands/StandsService.h"
#include "Game/Features/Storage/StorageService.h"
#include "Game/Features/Van/VanService.h"

namespace Game::inline Features::inline Van
{
// How much more of a detail kind the parked van can take. Neither answer is ever negative.
struct CargoRules
{
    // The units that fit both in the van and, once it is back, in the storage.
    int GetRoom(const ConfigDetailId& id) const;

    // The units that the money pays for on top of the cargo.
    int GetAffordableCount(const ConfigDetailId& id) const;

    const VanService& Van;
    const StorageService& Storage;
    const StandsService& Stands;
    const MoneyService& Money;
};
}
