#pragma once

#include "Game/Configs/ConfigDetailId.h"
#include "Game/Configs/ETrait.h"
#include "engine/locales/LocalizedString.h"

#include <boost/describe/class.hpp>

namespace Game::inline Configs
{
// What upgrades and techs share: a trait that grows with each level bought.
struct ConfigTraitBonus : ConfigAsset
{
    bool IsDetailTrait() const { return ETraitExt::IsDetailTrait(Trait); }

    // The key of the bought level in the save.
    std::string Id;
    ETrait Trait{};

    // Null unless the trait is per detail.
    const ConfigDetailId* DetailId = nullptr;
    float ValuePerLvl = 0;
    Engine::LocalizedString LocStrName;
    Engine::LocalizedString LocStrDesc;
};
BOOST_DESCRIBE_STRUCT(ConfigTraitBonus, (), (Id, Trait, DetailId, ValuePerLvl, LocStrName, LocStrDesc))
}
