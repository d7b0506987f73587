#pragma once

#include "Game/Configs/ConfigIconId.h"
#include "engine/locales/LocalizedString.h"

#include <boost/describe/class.hpp>

#include <string>

namespace Game::inline Configs::inline Offers
{
// A short-lived deal. Its kind is its class.
struct ConfigFastOffer : ConfigAsset
{
    virtual ~ConfigFastOffer() = 0;

    // Also the id of the offer's side icon.
    std::string Id;
    const ConfigIconId* IconId = nullptr;
    Engine::LocalizedString NameLocStr;
};
BOOST_DESCRIBE_STRUCT(ConfigFastOffer, (), (Id, IconId, NameLocStr))

inline ConfigFastOffer::~ConfigFastOffer() = default;
}
