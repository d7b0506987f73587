#pragma once

#include "Game/Configs/ConfigAsset.h"
#include "engine/canvas/Sprite.h"
#include "engine/locales/LocalizedString.h"

#include <boost/describe/class.hpp>

#include <vector>

namespace Game::inline Configs
{
// A customer's car.
struct ConfigCar : ConfigAsset
{
    // An order card has no more level marks.
    static constexpr int MAX_LVL = 5;

    // The number of level marks lit on the order card.
    int Lvl = 0;
    Engine::LocalizedString LocStrName;
    Engine::Sprite Sprite;
};
BOOST_DESCRIBE_STRUCT(ConfigCar, (), (Lvl, LocStrName, Sprite))

// The cars of every order level.
struct ConfigCars : ConfigAsset
{
    // The cars that an order of one level may show, and what that level pays.
    struct CarsGroup
    {
        float IncomeMult = 0;
        std::vector<ConfigCar> Cars;
    };

    std::vector<CarsGroup> CarsByLvls;
};
BOOST_DESCRIBE_STRUCT(ConfigCars::CarsGroup, (), (IncomeMult, Cars))
BOOST_DESCRIBE_STRUCT(ConfigCars, (), (CarsByLvls))
}
