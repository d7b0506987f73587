#pragma once

#include "Game/Models/ModelOrders.h"
#include "Game/Models/OrderedMap.h"

#include <boost/describe/class.hpp>

#include <string>

namespace Game::inline Models
{
// Where the player works. Areas count from 1; a new game holds 0 until the area service starts.
struct ModelArea
{
    int Area = 0;

    bool operator==(const ModelArea&) const = default;
};
BOOST_DESCRIBE_STRUCT(ModelArea, (), (Area))

// One need: its level from 0 to 1, the options' cooldown, and the two options on offer (-1 for none).
struct ModelNeed
{
    float Value = 0;
    float SecsLeft = 0;
    int Option1Idx = 0;
    int Option2Idx = 0;

    bool operator==(const ModelNeed&) const = default;
};
BOOST_DESCRIBE_STRUCT(ModelNeed, (), (Value, SecsLeft, Option1Idx, Option2Idx))

// The details in storage and in the van, which is away while VanSecsLeft is above 0.
struct ModelStorage
{
    OrderedMap<std::string, int> DetailIdToCount;
    OrderedMap<std::string, int> VanDetailIdToCount;
    float VanSecsLeft = 0;

    bool operator==(const ModelStorage&) const = default;
};
BOOST_DESCRIBE_STRUCT(ModelStorage, (), (DetailIdToCount, VanDetailIdToCount, VanSecsLeft))

// The levels of the current area's stands; 0 is a stand that is not built.
struct ModelStands
{
    OrderedMap<std::string, int> DetailIdToLvl;

    bool operator==(const ModelStands&) const = default;
};
BOOST_DESCRIBE_STRUCT(ModelStands, (), (DetailIdToLvl))

// The levels of the current area's upgrades.
struct ModelUpgrades
{
    OrderedMap<std::string, int> IdToLvl;

    bool operator==(const ModelUpgrades&) const = default;
};
BOOST_DESCRIBE_STRUCT(ModelUpgrades, (), (IdToLvl))

// Stored but never set: who is busy is rebuilt from the running repairs.
struct ModelStaff
{
    bool IsPlayerBusy = false;

    bool operator==(const ModelStaff&) const = default;
};
BOOST_DESCRIBE_STRUCT(ModelStaff, (), (IsPlayerBusy))

// The levels of the techs, which outlast a relocation.
struct ModelTechs
{
    OrderedMap<std::string, int> IdToLvl;

    bool operator==(const ModelTechs&) const = default;
};
BOOST_DESCRIBE_STRUCT(ModelTechs, (), (IdToLvl))

// The state of the business. Ms is the soft money and Mh the hard money.
struct ModelGame
{
    float Ms = 0;
    int Mh = 0;
    ModelArea Area;
    ModelNeed NeedHealth;
    ModelNeed NeedMental;
    ModelNeed NeedFood;
    ModelStorage Storage;
    ModelOrders Orders;
    ModelStands Stands;
    ModelUpgrades Upgrades;
    ModelStaff Staff;
    ModelTechs Techs;

    bool operator==(const ModelGame&) const = default;
};
BOOST_DESCRIBE_STRUCT(ModelGame, (),
                      (Ms, Mh, Area, NeedHealth, NeedMental, NeedFood, Storage, Orders, Stands, Upgrades, Staff, Techs))
}
