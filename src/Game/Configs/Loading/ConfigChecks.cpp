/*
 * Walks a configuration that has already been read and applies the inherited value rules to it,
 * section by section. Run leads: it checks ids and offers first, then each real area with its
 * stands, orders, upgrades and offers, and last the sections that stand alone. The methods change
 * nothing; they read the shared _configs and hand its values to the rules by reference. Limits
 * that tie sections together, such as order levels against groups of cars, are checked here too.
 */
#include "Game/Configs/Loading/ConfigChecks.h"

#include "Game/Configs/Offers/ConfigFastOfferKinds.h"
#include "engine/core/EnumName.h"

#include <cmath>
#include <span>

namespace Game::inline Configs
{
void ConfigChecks::Run() const
{
    Unique(_configs.AllDetailIds, &ConfigDetailId::Raw);
    Unique(_configs.AllOffers, &ConfigFastOffer::Id);
    // Each offer is checked once by itself. What depends on the area that lists it is left to
    // CheckAreaOffers.
    for (const auto& offer : _configs.AllOffers)
        CheckOffer(*offer);

    const std::vector<ConfigArea>& areas = _configs.Areas.Areas;
    // Index 0 holds the blank area that the reader puts in front, so a real one must exist at
    // index 1. This comes before the loop because subspan(1) of an empty list is undefined.
    Require(_configs.Areas.Has(1), areas, "must not be empty");
    for (const ConfigArea& area : std::span(areas).subspan(1))
        CheckArea(area);

    Positive(_configs.Orders.OrderPendedDuration, _configs.FastOffers.FastOffersDuration);
    Positive(_configs.Staff.JobDurationMult);
    NotNegative(_configs.Staff.FeeMult);
    CheckCars();
    CheckTechs();
    CheckNeeds();
    CheckStorage();
    CheckWashing();
    CheckUx();
}

void ConfigChecks::CheckArea(const ConfigArea& area) const
{
    NotNegative(area.StandsStarRewardMh, area.NextAreaChangeCostMs);
    Range(area.RewardMsRandomMultMin, area.RewardMsRandomMultMax);
    CheckStands(area);
    CheckOrders(area);
    CheckUpgrades(area);
    CheckAreaOffers(area);
}

void ConfigChecks::CheckStands(const ConfigArea& area) const
{
    const std::vector<int>& stars = area._standsStarToFirstLvl;
    Ascending(stars);
    Require(stars.front() == 0, stars.front(), "must be 0");
    Require(stars.size() > 1, stars, "must end with a level above 0");
    // The star of the last level stands for the whole list, which has been checked to ascend.
    Require(area.GetStandStar(area.StandsLvlMax()) <= ConfigArea::MAX_STAND_STARS, stars,
            "must give at most " + std::to_string(ConfigArea::MAX_STAND_STARS) + " stars");

    NotEmpty(area.Stands);
    Require(std::ssize(area.Stands) <= ConfigStorage::MAX_DETAIL_KINDS, area.Stands,
            "must not have more than " + std::to_string(ConfigStorage::MAX_DETAIL_KINDS) + " stands");
    Unique(area.Stands, &ConfigStand::DetailId);
    for (const ConfigStand& stand : area.Stands)
        CheckStand(stand, area);
}

void ConfigChecks::CheckStand(const ConfigStand& stand, const ConfigArea& area) const
{
    Positive(stand.DetailCostMs, stand.DetailRepairDuration, stand._lvlCostBase, stand._lvlCostX);
    // Zero passes for these, so a stand may cost nothing to build.
    NotNegative(stand.BuildCostMs, stand._lvlCostK, stand._incomeMultPerLvl, stand._incomeMultPerStar);

    // An active order cannot be cancelled, so one that storage can never supply would hold its slot for good.
    PositiveRange(stand.DetailMaxCountInOrder, stand.DetailStorageCount);

    const int lvl = area.StandsLvlMax();
    const int star = area.GetStandStar(lvl);
    // A floating-point overflow gives infinity rather than an error, so it has to be looked for.
    // Price and income are worked out for the last level and its star, and a result that is
    // infinite or not a number is refused.
    Require(std::isfinite(stand.GetLvlCostMs(star, lvl)), stand, "the last level's price is too large");
    Require(std::isfinite(stand.GetIncomeMult(star, lvl)), stand, "the last level's income is too large");
}

void ConfigChecks::CheckOrders(const ConfigArea& area) const
{
    Positive(area.ActiveOrdersCount);
    CheckIntervals(area._ordersIntervals);

    Ascending(area._orderDetails, &ConfigArea::OrderDetailsDesc::Progress);
    for (const auto& row : area._orderDetails)
    {
        PositiveRange(row.CountMin, row.CountMax);
        Range(row.TypesMin, row.TypesMax);

        // A drawn 0 means no limit, and TypesMax is drawn only when it equals TypesMin.
        constexpr int LIMIT = ConfigOrders::MAX_DETAIL_KINDS;
        // A TypesMin of 2 and a TypesMax of 5 draw at most max(2, 4) = 4 kinds, while 3 and 3 draw
        // max(3, 2) = 3. A row that is not limited in this way passes only if the area has no more
        // stands than LIMIT, because an order cannot hold more kinds of detail than there are
        // stands.
        const bool isLimited = row.TypesMin > 0 && std::max(row.TypesMin, row.TypesMax - 1) <= LIMIT;
        Require(isLimited || std::ssize(area.Stands) <= LIMIT, row,
                "must give orders from 1 to " + std::to_string(LIMIT) + " kinds of detail");
    }

    const std::vector<float>& chances = area.OrderLvlChances;
    Weights(chances);
    // The index of a weight is its order level, so every level needs a group of cars at the same
    // index. More groups than weights are accepted.
    Require(chances.size() <= _configs.Cars.CarsByLvls.size(), chances, "has more levels than CarsByLvls");

    // The base reward, which sizes gifts and the prices of boosts, leaves level 0 out.
    const bool hasHigherLvl = std::any_of(chances.begin() + 1, chances.end(), [](float chance) { return chance > 0; });
    // Weights of 1, 0, 0 are refused, while 1, 0, 0.5 pass. The list as a whole is blamed, since
    // no single entry is at fault.
    Require(hasHigherLvl, chances, "must have weight above level 0");
}

void ConfigChecks::CheckUpgrades(const ConfigArea& area) const
{
    Unique(area.Upgrades, &ConfigUpgrade::Id);
    for (const ConfigUpgrade& upgrade : area.Upgrades)
    {
        CheckBonus(upgrade, upgrade.CostMsByLvl);
        // An upgrade whose trait is not per detail may leave DetailId out, so the lack of a stand
        // counts only when IsDetailTrait() holds.
        const bool hasStand = std::ranges::count(area.Stands, upgrade.DetailId, &ConfigStand::DetailId) > 0;
        Require(hasStand || !upgrade.IsDetailTrait(), upgrade.DetailId, "has no stand in this area");
    }
}

void ConfigChecks::CheckAreaOffers(const ConfigArea& area) const
{
    CheckIntervals(area._fastOffersIntervals);
    // An area may go without offers, and the rules for the list do not apply then. The intervals
    // are checked either way.
    if (area.FastOffers.empty())
        return;

    Unique(area.FastOffers, &ConfigArea::FastOfferDesc::Config);
    Weights(area.FastOffers, &ConfigArea::FastOfferDesc::Chance);
    Require(std::ssize(area.FastOffers) <= ConfigArea::MAX_FAST_OFFERS, area.FastOffers,
            "must list at most " + std::to_string(ConfigArea::MAX_FAST_OFFERS) + " offers");

    // Three order levels, 0 to 2, give 1 - 3 = -2, so a delta may be -2, -1 or 0. The cast keeps
    // the subtraction signed, as size() is unsigned.
    const int lowestDelta = 1 - static_cast<int>(area.OrderLvlChances.size());
    for (const auto& entry : area.FastOffers)
    {
        // The deltas are checked here and not in CheckOffer because their limit hangs on the
        // area's own order levels. An offer listed in several areas must therefore fit the one
        // with the fewest levels.
        const auto* orders = dynamic_cast<const ConfigFastOfferOrders*>(entry.Config);
        if (!orders)
            continue;

        for (const auto& option : orders->Chances)
            Require(option.LvlDelta >= lowestDelta && option.LvlDelta <= 0, option.LvlDelta,
                    "must be from " + std::to_string(lowestDelta) + " to 0 in an area that lists the offer");
    }
}

// Serves both the order and the offer intervals of an area, so a stricter rule here binds both
// tables.
void ConfigChecks::CheckIntervals(const std::vector<ConfigArea::IntervalDesc>& table) const
{
    Ascending(table, &ConfigArea::IntervalDesc::Progress);
    for (const auto& row : table)
        PositiveRange(row.IntervalMin, row.IntervalMax);
}

// The concrete type picks the rules, with one branch for each kind that the reader can create. An
// offer that matches no branch passes unchecked, so a new kind needs a branch here as well as in
// the reader.
void ConfigChecks::CheckOffer(const ConfigFastOffer& offer) const
{
    if (const auto* gift = dynamic_cast<const ConfigFastOfferSimple*>(&offer))
    {
        Fraction(gift->AdChance, gift->MhChance, gift->DetailsChance);
        Range(gift->MsMultMin, gift->MsMultMax);
        Range(gift->MhAmountMin, gift->MhAmountMax);
        Range(gift->DetailsCountMin, gift->DetailsCountMax);
    }
    else if (const auto* bundle = dynamic_cast<const ConfigFastOfferDetails*>(&offer))
    {
        PositiveRange(bundle->DetailsCountMin, bundle->DetailsCountMax);
        NotEmpty(bundle->Discounts);
        // Taken by reference, so that the rule gets the listed value itself, whose place the
        // reader has noted, and not a copy.
        for (const float& discount : bundle->Discounts)
            Fraction(discount);
    }
    else if (const auto* orders = dynamic_cast<const ConfigFastOfferOrders*>(&offer))
    {
        Weights(orders->Chances, &ConfigFastOfferOrders::LvlChancePair::Chance);
    }
    else if (const auto* boost = dynamic_cast<const ConfigFastOfferTempTrait*>(&offer))
    {
        Fraction(boost->AdChance);
        Positive(boost->Value, boost->Duration);
        NotNegative(boost->CostMsMult);
        Require(!ETraitExt::IsDetailTrait(boost->Trait), boost->Trait, "must not be a per-detail trait");
        // IconId can be followed without a null check, because the reader requires the field and
        // fails on an id it cannot find.
        Require(boost->IconId->Id == ConfigIconId::TIMER_ID, boost->IconId,
                std::string("must be \"") + ConfigIconId::TIMER_ID + "\", the icon with a countdown");
    }
}

void ConfigChecks::CheckCars() const
{
    for (const auto& group : _configs.Cars.CarsByLvls)
    {
        Positive(group.IncomeMult);
        NotEmpty(group.Cars);
        // A car's Lvl is held to its own limit and is not compared with the index of its group.
        for (const ConfigCar& car : group.Cars)
            Require(car.Lvl >= 0 && car.Lvl <= ConfigCar::MAX_LVL, car.Lvl,
                    "must be from 0 to " + std::to_string(ConfigCar::MAX_LVL));
    }
}

void ConfigChecks::CheckTechs() const
{
    Unique(_configs.Techs.All, &ConfigTech::Id);
    for (const ConfigTech& tech : _configs.Techs.All)
        CheckBonus(tech, tech.CostMhByLvl);
}

// Shared by upgrades and techs, whose prices are in different currencies; Price is deduced from
// the list. An empty list is refused, so there is at least one level to buy, and a level may be
// free.
template <typename Price>
void ConfigChecks::CheckBonus(const ConfigTraitBonus& bonus, const std::vector<Price>& prices) const
{
    Positive(bonus.ValuePerLvl);
    NotEmpty(prices);
    for (const Price& price : prices)
        NotNegative(price);
}

void ConfigChecks::CheckNeeds() const
{
    const ConfigNeeds& needs = _configs.Needs;
    Range(needs.DecreaseForRepairMin, needs.DecreaseForRepairMax);
    Fraction(needs.BuffThreshold);
    NotNegative(needs.BuffValue);
    Positive(needs.OptionsInterval);

    Ascending(needs._decreaseIntervals, &ConfigNeeds::DecreaseIntervalPair::Threshold);
    for (const auto& row : needs._decreaseIntervals)
        Positive(row.Interval);

    for (const ConfigNeedOption& option : needs.Options)
        NotNegative(option.CostMs);

    // Options are only ever offered in pairs, and only those that fit below the need's maximum.
    for (const ENeed need : ALL_NEEDS)
    {
        // Only the first effect counts, even if the second raises the same need. Deltas of 0.2,
        // 0.5 and 1.5 give a count of 2, which is just enough: 1.5 is above the maximum of 1 and
        // is left out.
        const auto count = std::ranges::count_if(needs.Options, [&](const ConfigNeedOption& option) {
            return option.Effect1Need == need && option.Effect1Delta > 0 && option.Effect1Delta <= 1;
        });
        Require(count >= 2, needs.Options, "must have two options that raise " + Engine::EnumName(need));
    }
}

void ConfigChecks::CheckStorage() const
{
    const ConfigStorage& storage = _configs.Storage;
    Positive(storage.VanCountMax, storage.VanDuration);
    Ascending(storage._pathDesc, &ConfigStorage::VanPathDesc::Progress);
}

void ConfigChecks::CheckWashing() const
{
    const ConfigWashing& washing = _configs.Washing;
    Positive(washing.RewardMsBase, washing.BarShowHideDur, washing.CarShowHideDur, washing.RewardShowHideDur);
    // The delays may be 0, unlike the durations above.
    NotNegative(washing.BarIdleHideDelay, washing.RewardApplyDelay, washing.RewardHideDelay);
    PositiveRange(washing.TapsCountMin, washing.TapsCountMax);
    NotEmpty(washing.CarsSprites);
}

void ConfigChecks::CheckUx() const
{
    const ConfigUx& ux = _configs.Ux;
    Positive(ux.AdButtonShakeInterval, ux.Rewards.FlyIconsCount, ux.Rewards.FlyIconsDuration);
    NotNegative(ux.Rewards.FlyIconsDelayBetweenIcons, ux.Rewards.FlyIconsDelayBetweenRewards);
    Require(ux.Rewards.FlyIconsCount <= ConfigUx::ConfigRewards::MAX_FLY_ICONS, ux.Rewards.FlyIconsCount,
            "must be at most " + std::to_string(ConfigUx::ConfigRewards::MAX_FLY_ICONS));

    const auto& sprites = ux.Details._detailsSprites;
    Unique(sprites, &ConfigUx::DetailSpritePair::Id);
    // Every known detail needs a picture, even one that no stand uses. The fault is put on the
    // list of pictures, since an absent entry has no place of its own.
    for (const ConfigDetailId& detail : _configs.AllDetailIds)
        Require(static_cast<bool>(ux.Details.GetSprite(detail)), sprites, "has no picture for \"" + detail.Raw + '"');
}
}
