/*
 * Exercises the lookups on loaded configs: finding an asset by key, picking a table row by
 * threshold or level, and deriving prices, incomes and positions from a few numbers. Tests that
 * need special numbers patch a JSON value through EditedContent before calling Load, so the loader
 * handles the patched value too. The remaining tests use fixture content as it stands or call the
 * static and reward types directly. Expected values are exact, because the inputs sit on the edges
 * where a lookup switches its answer.
 */
#include "Game/Configs/EditedContent.h"
#include "Game/Configs/Offers/ConfigFastOfferKinds.h"
#include "Game/Configs/Rewards/ConfigReward.h"

#include <gtest/gtest.h>

namespace Game
{
namespace
{
using Testing::EditedContent;
using Testing::FixtureContent;

TEST(ConfigLookups, ReferencesLeadToTheOneAssetEvenAfterAMove)
{
    Content loaded = EditedContent().Load();
    // Moving the configs out before the first lookup makes the pointer checks below prove that
    // references between configs survive a change of owner.
    const ConfigsCtx configs = std::move(loaded.Configs);

    EXPECT_FALSE(configs.Areas.Has(0));
    EXPECT_TRUE(configs.Areas.Has(2));
    EXPECT_FALSE(configs.Areas.Has(3));

    // Pointers are compared here, not texts: two stands in different areas, a tech and the search
    // by name must share one ConfigDetailId object.
    const ConfigDetailId* tyre = configs.Areas.Areas[1].Stands[0].DetailId;
    EXPECT_EQ(tyre, configs.FindDetailId("tyre"));
    EXPECT_EQ(tyre, configs.Areas.Areas[2].Stands[1].DetailId);
    EXPECT_EQ(tyre, configs.Techs.Get("tyre_hotel").DetailId);
    EXPECT_EQ(configs.Ux.Details.GetSprite(*tyre).Path(), "art/details/tyre.svg");
    // A separate id with the same Raw text finds no sprite, so equal text does not stand in for
    // the shared object.
    EXPECT_FALSE(configs.Ux.Details.GetSprite(ConfigDetailId{.Raw = "tyre"}));

    const auto& boost = dynamic_cast<const ConfigFastOfferTempTrait&>(*configs.Areas.Areas[1].FastOffers[5].Config);
    EXPECT_EQ(boost.Id, "ad_boost");
    EXPECT_EQ(boost.IconId, configs.FindIconId("boost"));
    EXPECT_EQ(boost.Trait, ETrait::RepairSpeedCommon);

    EXPECT_EQ(configs.Techs.Get("reputation").MaxLvl(), 2);
    EXPECT_THROW(configs.Techs.Get("time_travel"), std::out_of_range);
}

TEST(ConfigLookups, AStepTableRowAppliesFromItsKeyOnwards)
{
    EditedContent edited;
    edited.Set("config/needs.json", "/_decreaseIntervals",
               R"([{"Threshold": 0.1, "Interval": 1}, {"Threshold": 0.3, "Interval": 2},
                   {"Threshold": 0.7, "Interval": 3}])");
    const Content content = edited.Load();
    // A row holds from its own threshold up to the next one: 0.29 still gives 1, while 0.3 already
    // gives 2. Values below the first threshold take the first row, and values past the last
    // threshold take the last.
    for (const auto& [value, interval] : {std::pair{-1.0f, 1}, {0.29f, 1}, {0.3f, 2}, {0.69f, 2}, {1.0f, 3}})
        EXPECT_EQ(content.Configs.Needs.GetDecreaseInterval(value), interval) << value;

    const ConfigArea& area = content.Configs.Areas.Areas[1];
    EXPECT_EQ(area.GetOrdersInterval(0.5f).IntervalMax, 5);
    EXPECT_EQ(area.GetOrderDetailsDesc(0.5f).CountMin, 3);
    EXPECT_EQ(area.GetFastOffersInterval(0.5f).IntervalMin, 60);
    // A default-constructed area has no rows to fall back on, so the lookup throws instead of
    // returning a default.
    EXPECT_THROW(ConfigArea().GetOrdersInterval(0), std::out_of_range);
}

TEST(ConfigLookups, StarsStartAtTheirFirstLevels)
{
    EditedContent edited;
    // JSON indices run one behind the loaded ones, since Areas[0] is not an area: /Areas/0 is read
    // back as Areas[1].
    edited.Set("config/areas.json", "/Areas/0/_standsStarToFirstLvl", "[0, 10, 25]");
    const Content content = edited.Load();
    const ConfigArea& area = content.Configs.Areas.Areas[1];

    // The star is the index of the last entry not above the level: 9 gives 0, 10 gives 1, and 30
    // stays at 2. A level below the first entry gives -1.
    for (const auto& [lvl, star] : {std::pair{-1, -1}, {0, 0}, {9, 0}, {10, 1}, {24, 1}, {25, 2}, {30, 2}})
        EXPECT_EQ(area.GetStandStar(lvl), star) << lvl;
    EXPECT_EQ(area.StandsLvlMax(), 25);
    // This is the number of entries, one more than the highest star that GetStandStar returns,
    // which is why asking for the first level of star 3 throws.
    EXPECT_EQ(area.StandsStarMax(), 3);
    EXPECT_EQ(area.GetStandStarFirstLvl(1), 10);
    EXPECT_THROW(area.GetStandStarFirstLvl(3), std::out_of_range);
    EXPECT_THROW(ConfigArea().GetStandStar(0), std::out_of_range);
}

TEST(ConfigLookups, StarsNeverLowerAStandsPriceOrIncome)
{
    EditedContent edited;
    // A cost factor of 0.5 per star would halve the price at star 1 if it were applied as it is.
    // The expected prices stay at 180 up to star 2 and first rise at star 3, where 180 * 1.5 =
    // 270.
    edited.Set("config/areas.json", "/Areas/1/Stands/0/_lvlCostStarMult", "0.5");
    edited.Set("config/areas.json", "/Areas/1/Stands/0/_incomeMultPerLvl", "0.25");
    edited.Set("config/areas.json", "/Areas/1/Stands/0/_incomeMultPerStar", "2");
    const Content content = edited.Load();
    const ConfigStand& stand = content.Configs.Areas.Areas[2].Stands[0];

    EXPECT_EQ(stand.GetLvlCostMs(0, 3), 100 + 10 * 8);
    EXPECT_EQ(stand.GetLvlCostMs(2, 3), 180);
    EXPECT_EQ(stand.GetLvlCostMs(3, 3), 270);
    EXPECT_EQ(stand.GetIncomeMult(0, 0), 1);
    // Arguments are star, then level: with star 0 the expected 3 equals 1 + 8 * 0.25, so a missing
    // star does not wipe out the income.
    EXPECT_EQ(stand.GetIncomeMult(0, 8), 3);
    EXPECT_EQ(stand.GetIncomeMult(3, 8), 19);
}

TEST(ConfigLookups, TheVanDrivesOutAndBack)
{
    const struct
    {
        float Progress;
        float Position;
        // The first half of the progress maps to 0..1 and the second half back to 0, so 0.25 gives
        // 0.5 and 0.875 gives 0.25. The turning point 0.5 already counts as coming back, and a
        // negative progress is held at the start.
        bool IsComingBack;
    } cases[] = {{-1, 0, false}, {0.25f, 0.5f, false}, {0.5f, 1, true}, {0.875f, 0.25f, true}, {1, 0, true}};
    for (const auto& c : cases)
    {
        const VanPathPos pos = FixtureContent().Configs.Storage.GetVanPathPos(c.Progress);
        EXPECT_EQ(pos.Position, c.Position) << c.Progress;
        EXPECT_EQ(pos.IsComingBack, c.IsComingBack) << c.Progress;
    }
}

TEST(TraitKinds, FollowTheTraitsNumbers)
{
    std::vector<int> sums;
    std::vector<int> perDetail;
    // Covers the numbers 0 to 13; 14 is the first that IsMult rejects. Adding a trait means
    // extending this bound and, depending on its kind, the lists below.
    for (int number = 0; number < 14; ++number)
    {
        if (!ETraitExt::IsMult(static_cast<ETrait>(number)))
            sums.push_back(number);
        if (ETraitExt::IsDetailTrait(static_cast<ETrait>(number)))
            perDetail.push_back(number);
    }
    EXPECT_EQ(sums, (std::vector{2, 3, 4, 5, 10}));
    EXPECT_EQ(perDetail, (std::vector{1, 3, 13}));
    EXPECT_THROW(ETraitExt::IsMult(static_cast<ETrait>(14)), std::out_of_range);
}

TEST(RewardAssets, ShareADescriptionThatOutlivesThem)
{
    // The reward config is a temporary that dies at the end of this statement, so the checks below
    // read a description kept alive by the shared pointer alone.
    const std::shared_ptr<const RewardDesc> desc = ConfigRewardMhRange({2, 7}).Desc();
    EXPECT_EQ(dynamic_cast<const RewardDescMhRange&>(*desc).AmountMax, 7);
    EXPECT_EQ(dynamic_cast<const IRewardDescSupportVisual&>(*desc).Type(), ERewardType::Mh);
    EXPECT_FALSE(dynamic_cast<const IRewardDescFixed*>(desc.get()));
}
}
}
