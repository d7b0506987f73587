#pragma once

#include "Game/Configs/ConfigStand.h"
#include "Game/Configs/ConfigUpgrade.h"
#include "Game/Configs/Offers/ConfigFastOffer.h"
#include "engine/canvas/Sprite.h"

#include <vector>

namespace Game::inline Configs
{
// The seconds between which a waiting time is drawn.
struct IntervalRange
{
    float IntervalMin = 0;
    float IntervalMax = 0;
};

// One place of business. A lookup in an empty table, or beyond the last star, throws std::out_of_range.
class ConfigArea : public ConfigAsset
{
public:
    // The stars on a stand's row, and the icons that fit along the side when every offer is out at once.
    static constexpr int MAX_STAND_STARS = 5;
    static constexpr int MAX_FAST_OFFERS = 9;

    // The time to the next order or offer, from an area progress onwards.
    struct IntervalDesc
    {
        float Progress = 0;
        float IntervalMin = 0;
        float IntervalMax = 0;
    };
    using OrdersIntervalDesc = IntervalDesc;
    using FastOffersIntervalDesc = IntervalDesc;

    // The size of a new order, from an area progress onwards. CountMax is included in its draw and TypesMax is not.
    struct OrderDetailsDesc
    {
        float Progress = 0;
        int CountMin = 0;
        int CountMax = 0;
        int TypesMin = 0;
        int TypesMax = 0;
    };

    // An offer of the area and its draw weight.
    struct FastOfferDesc
    {
        const ConfigFastOffer* Config = nullptr;
        float Chance = 0;
    };

    IntervalRange GetOrdersInterval(float areaProgress) const;
    const OrderDetailsDesc& GetOrderDetailsDesc(float areaProgress) const;
    IntervalRange GetFastOffersInterval(float areaProgress) const;

    int StandsStarMax() const;
    int StandsLvlMax() const;
    int GetStandStar(int lvl) const;
    int GetStandStarFirstLvl(int star) const;

    std::vector<ConfigStand> Stands;
    int StandsStarRewardMh = 0;
    int ActiveOrdersCount = 0;
    std::vector<float> OrderLvlChances;
    std::vector<ConfigUpgrade> Upgrades;
    float RewardMsRandomMultMin = 0;
    float RewardMsRandomMultMax = 0;
    std::vector<FastOfferDesc> FastOffers;
    float NextAreaChangeCostMs = 0;
    Engine::Sprite AreaSprite;

private:
    friend class ConfigChecks;

    std::vector<int> _standsStarToFirstLvl;
    std::vector<OrdersIntervalDesc> _ordersIntervals;
    std::vector<OrderDetailsDesc> _orderDetails;
    std::vector<FastOffersIntervalDesc> _fastOffersIntervals;

    BOOST_DESCRIBE_CLASS(ConfigArea, (),
                         (Stands, StandsStarRewardMh, ActiveOrdersCount, OrderLvlChances, Upgrades,
                          RewardMsRandomMultMin, RewardMsRandomMultMax, FastOffers, NextAreaChangeCostMs, AreaSprite),
                         (), (_standsStarToFirstLvl, _ordersIntervals, _orderDetails, _fastOffersIntervals))
};
BOOST_DESCRIBE_STRUCT(ConfigArea::IntervalDesc, (), (Progress, IntervalMin, IntervalMax))
BOOST_DESCRIBE_STRUCT(ConfigArea::OrderDetailsDesc, (), (Progress, CountMin, CountMax, TypesMin, TypesMax))
BOOST_DESCRIBE_STRUCT(ConfigArea::FastOfferDesc, (), (Config, Chance))

// The areas in the order in which they are played.
struct ConfigAreas : ConfigAsset
{
    bool Has(int number) const { return number >= 1 && number < static_cast<int>(Areas.size()); }

    // Indexed by the area's number, which starts at 1; entry 0 is empty.
    std::vector<ConfigArea> Areas;
};
BOOST_DESCRIBE_STRUCT(ConfigAreas, (), (Areas))
}
