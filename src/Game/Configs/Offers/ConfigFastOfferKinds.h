#pragma once

#include "Game/Configs/ETrait.h"
#include "Game/Configs/Offers/ConfigFastOffer.h"

#include <vector>

namespace Game::inline Configs::inline Offers
{
// A gift of details, hard money or, when neither is drawn, soft money.
struct ConfigFastOfferSimple final : ConfigFastOffer
{
    float AdChance = 0;
    float MsMultMin = 0;
    float MsMultMax = 0;
    float MhChance = 0;

    // The amounts at the start and at the end of an area.
    int MhAmountMin = 0;
    int MhAmountMax = 0;

    float DetailsChance = 0;
    int DetailsCountMin = 0;
    int DetailsCountMax = 0;
};
BOOST_DESCRIBE_STRUCT(ConfigFastOfferSimple, (ConfigFastOffer),
                      (AdChance, MsMultMin, MsMultMax, MhChance, MhAmountMin, MhAmountMax, DetailsChance,
                       DetailsCountMin, DetailsCountMax))

// A bundle of details at a discount.
struct ConfigFastOfferDetails final : ConfigFastOffer
{
    int DetailsCountMin = 0;
    int DetailsCountMax = 0;
    std::vector<float> Discounts;
};
BOOST_DESCRIBE_STRUCT(ConfigFastOfferDetails, (ConfigFastOffer), (DetailsCountMin, DetailsCountMax, Discounts))

// A choice between two special orders.
struct ConfigFastOfferOrders final : ConfigFastOffer
{
    // An order level, counted from the area's highest, and its draw weight.
    struct LvlChancePair
    {
        int LvlDelta = 0;
        float Chance = 0;
    };

    // The first is free; the others are paid for with an ad.
    std::vector<LvlChancePair> Chances;
};
BOOST_DESCRIBE_STRUCT(ConfigFastOfferOrders::LvlChancePair, (), (LvlDelta, Chance))
BOOST_DESCRIBE_STRUCT(ConfigFastOfferOrders, (ConfigFastOffer), (Chances))

// A common trait raised for a while.
struct ConfigFastOfferTempTrait final : ConfigFastOffer
{
    float AdChance = 0;
    ETrait Trait{};
    float Value = 0;
    float Duration = 0;

    // The price, in base soft-money rewards, when no ad is asked for.
    float CostMsMult = 0;
};
BOOST_DESCRIBE_STRUCT(ConfigFastOfferTempTrait, (ConfigFastOffer), (AdChance, Trait, Value, Duration, CostMsMult))
}
