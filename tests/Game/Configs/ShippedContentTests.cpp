/*
 * Checks the content that ships with the game against limits that loading does not enforce: what
 * the screens have room for, whether traits and offers are reachable, and how large prices may
 * grow before float arithmetic loses small rewards. The fixture loads the content anew for each
 * test, and the tests walk the areas and their stands, upgrades and offers.
 */
#include "Game/Configs/Loading/Content.h"
#include "Game/Configs/Offers/ConfigFastOfferKinds.h"

#include <boost/describe/enumerators.hpp>
#include <boost/mp11/list.hpp>
#include <gtest/gtest.h>

#include <set>
#include <span>

namespace Game
{
namespace
{
// The shipped content, with the limits that no tuning may pass although the loader would let it.
class ShippedContent : public testing::Test
{
protected:
    // Skips the entry at index 0, which stands for no area. The span points into _content, and the
    // list needs at least that one entry.
    std::span<const ConfigArea> Areas() const { return std::span(_content.Configs.Areas.Areas).subspan(1); }

    const Content _content = LoadContent(SPANNER_ASSETS_DIR);
};

TEST_F(ShippedContent, FitsTheScreens)
{
    constexpr int MAX_STARS = 5;
    constexpr int MAX_LVL_MARKS = 5;
    constexpr int MAX_KINDS_IN_VAN = 6;
    constexpr int MAX_KINDS_IN_ORDER = 4;

    for (const ConfigArea& area : Areas())
    {
        SCOPED_TRACE(area.AreaSprite.Path());
        EXPECT_LE(area.GetStandStar(area.StandsLvlMax()), MAX_STARS);
        EXPECT_LE(std::ssize(area.Stands), MAX_KINDS_IN_VAN);
        // Order sizes depend on progress through a table, so the whole range is sampled in steps
        // of one percent. The ASSERTs stop at the first bad step instead of repeating the failure.
        for (int percent = 0; percent <= 100; ++percent)
        {
            // A draw of no kinds would mean any number of them.
            const auto& size = area.GetOrderDetailsDesc(percent / 100.0f);
            ASSERT_GE(size.TypesMin, 1);
            // TypesMax is exclusive, so the largest draw is TypesMax - 1; the max covers a range
            // such as 3 to 3, which still yields 3.
            ASSERT_LE(std::max(size.TypesMin, size.TypesMax - 1), MAX_KINDS_IN_ORDER);
        }
    }
    for (const auto& group : _content.Configs.Cars.CarsByLvls)
    {
        for (const ConfigCar& car : group.Cars)
            EXPECT_LE(car.Lvl, MAX_LVL_MARKS) << car.LocStrName.Entry;
    }
}

TEST_F(ShippedContent, SellsEveryTraitAndMakesEveryOffer)
{
    std::set<ETrait> traits;
    std::set<const ConfigFastOffer*> offers;
    for (const ConfigTech& tech : _content.Configs.Techs.All)
        traits.insert(tech.Trait);
    for (const ConfigArea& area : Areas())
    {
        for (const ConfigUpgrade& upgrade : area.Upgrades)
            traits.insert(upgrade.Trait);
        for (const auto& entry : area.FastOffers)
            offers.insert(entry.Config);
    }

    // Sets drop duplicates, so equal sizes mean that nothing is left unsold or unoffered. The
    // enumerator count comes from Boost.Describe and follows ETrait by itself.
    EXPECT_EQ(traits.size(), boost::mp11::mp_size<boost::describe::describe_enumerators<ETrait>>::value);
    EXPECT_EQ(offers.size(), _content.Configs.AllOffers.size());
}

TEST_F(ShippedContent, NoPriceIsSoHighThatAWashWouldAddNothingToTheSavings)
{
    const float wash = _content.Configs.Washing.RewardMsBase;
    for (const ConfigArea& area : Areas())
    {
        const int lvl = area.StandsLvlMax();
        float dearest = area.NextAreaChangeCostMs;
        for (const ConfigStand& stand : area.Stands)
            dearest = std::max({dearest, stand.BuildCostMs, stand.GetLvlCostMs(area.GetStandStar(lvl), lvl)});
        // std::ranges::max needs a non-empty range, so an upgrade must list at least one price.
        for (const ConfigUpgrade& upgrade : area.Upgrades)
            dearest = std::max(dearest, std::ranges::max(upgrade.CostMsByLvl));

        // Evaluated from left to right in float, the sum shows how much of a wash survives next to
        // the dearest price. Floats are 2 apart from 16,777,216 on, so adding 1 there changes
        // nothing. A quarter of the reward is allowed as rounding error.
        EXPECT_NEAR(dearest + wash - dearest, wash, wash / 4) << area.AreaSprite.Path();
    }
}
}
}
