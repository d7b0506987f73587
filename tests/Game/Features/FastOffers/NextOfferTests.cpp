/*
 * Tests how the next offer is chosen and what a gift contains, using services on a bare model with
 * a fixed random draw instead of a running game. Each step changes the model or an offer's state
 * and asks again, so the answers show which condition rules an offer out.
 */
#include "Game/Features/FastOffers/FastOffersService.h"
#include "Game/Features/ServicesRig.h"

namespace Game
{
namespace
{

using NextOfferTest = ServicesRig;

TEST_F(NextOfferTest, EvenTheHighestDrawPicksOnlyAnOfferThatCanStart)
{
    // The highest draw lands on the last candidate, so taking offers away one at a time reveals
    // the next one before it.
    _random.At = 1;
    _model.Orders.ActiveOrders = {{.Id = 0}, {.Id = 1}};
    auto& offers = Service<FastOffersService>();
    const auto nextId = [&] {
        const ConfigFastOffer* config = offers.GetNextConfig();
        return config ? config->Id : "none";
    };
    // The auto& return type keeps the reference to the shared config; plain auto would try to copy
    // it.
    const auto config = [&](const char* id) -> auto&
    {
        return *_content.Configs.FindOffer(id);
    };

    EXPECT_EQ(nextId(), "ad_boost");
    offers.GetOffer<TempTraitOffer>(config("ad_boost")).Activate();
    EXPECT_EQ(nextId(), "boost");

    // The slots are full, which rules out the orders, and so is the storage, which rules out the bundle.
    offers.GetOffer(config("boost")).SetApplying(true);
    EXPECT_EQ(nextId(), "ad_gift");
    offers.GetOffer(config("ad_gift")).SetOffering(1);
    offers.GetOffer(config("gift")).SetOffering(1);
    EXPECT_EQ(nextId(), "none");

    _model.Storage.DetailIdToCount.Set("oil", 5);
    EXPECT_EQ(nextId(), "bundle");
    // Cargo in the van counts with the stock: 5 + 1 fill the 6 places for oil, and the bundle is
    // out again.
    _model.Storage.VanDetailIdToCount.Set("oil", 1);
    EXPECT_EQ(nextId(), "none");
}

TEST_F(NextOfferTest, AGiftOfDetailsWithoutRoomBecomesHardMoney)
{
    const struct
    {
        float Draw;
        int StoredOil;
        ERewardType Type;
    } cases[] = {{0.25f, 0, ERewardType::Detail},
                 {0.25f, 6, ERewardType::Mh},
                 {0.75f, 0, ERewardType::Mh},
                 {0.8f, 0, ERewardType::Ms}};

    auto& gift = Service<FastOffersService>().GetOffer<SimpleOffer>(*_content.Configs.FindOffer("ad_gift"));
    for (const auto& each : cases)
    {
        _random.At = each.Draw;
        _model.Storage.DetailIdToCount.Set("oil", each.StoredOil);
        gift.GenerateContent();
        ASSERT_EQ(gift.Rewards().size(), 1u);
        EXPECT_EQ(gift.Rewards()[0]->Type(), each.Type) << each.Draw;
    }
}
}
}
