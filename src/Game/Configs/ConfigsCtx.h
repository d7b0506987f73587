#pragma once

#include "Game/Configs/ConfigArea.h"
#include "Game/Configs/ConfigCars.h"
#include "Game/Configs/ConfigFastOffers.h"
#include "Game/Configs/ConfigIconId.h"
#include "Game/Configs/ConfigNeeds.h"
#include "Game/Configs/ConfigOrders.h"
#include "Game/Configs/ConfigStaff.h"
#include "Game/Configs/ConfigStorage.h"
#include "Game/Configs/ConfigTechs.h"
#include "Game/Configs/ConfigUx.h"
#include "Game/Configs/ConfigWashing.h"

#include <memory>
#include <string_view>
#include <vector>

namespace Game::inline Configs
{
// The root of the designer data and the owner of all of it. Moving it keeps the references between assets valid.
struct ConfigsCtx : ConfigAsset
{
    // Each gives null when nothing has the id.
    const ConfigDetailId* FindDetailId(std::string_view raw) const;
    const ConfigIconId* FindIconId(std::string_view id) const;
    const ConfigFastOffer* FindOffer(std::string_view id) const;

    ConfigAreas Areas;
    ConfigOrders Orders;
    ConfigNeeds Needs;
    ConfigStorage Storage;
    ConfigCars Cars;
    ConfigTechs Techs;
    ConfigStaff Staff;
    ConfigFastOffers FastOffers;
    ConfigWashing Washing;
    ConfigUx Ux;

    // The assets that the others point to.
    std::vector<ConfigDetailId> AllDetailIds;
    std::vector<ConfigIconId> AllIconIds;
    std::vector<std::unique_ptr<ConfigFastOffer>> AllOffers;
};
}
