/*
 * Draws the details of an order many times over and checks how many kinds and units come out,
 * whatever the random numbers were.
 */
#include "Game/Features/Orders/OrderDetailsDraw.h"
#include "Game/Features/ServicesRig.h"

namespace Game
{
namespace
{

using OrderDetailsDrawTest = ServicesRig;

TEST_F(OrderDetailsDrawTest, KeepsToTheKindsCountAndToEachKindsLimit)
{
    // Three stands, each good for three units of an order.
    std::vector<const ConfigStand*> stands;
    for (const ConfigStand& stand : _content.Configs.Areas.Areas[2].Stands)
        stands.push_back(&stand);

    const struct
    {
        // Zero kinds means no limit, so 9 units spread over all three stands. A limit on kinds
        // also caps the units: 2 kinds of 3 give 6, even when 100 are asked for.
        int Kinds;
        int Units;
        int DrawnKinds;
        int DrawnUnits;
    } cases[] = {{1, 3, 1, 3}, {2, 6, 2, 6}, {2, 1, 1, 1}, {2, 0, 0, 0},
                 {0, 9, 3, 9}, {5, 7, 3, 7}, {1, 5, 1, 3}, {2, 100, 2, 6}};

    Engine::Random random(1);
    OrderDetailsDraw draw;
    for (const auto& each : cases)
    {
        SCOPED_TRACE(testing::Message() << each.Units << " units of " << each.Kinds << " kinds");
        for (int attempt = 0; attempt < 50; ++attempt)
        {
            // One draw object serves every case, so nothing may carry over from one call to the
            // next.
            const auto& details = draw.GenerateDetails(stands, each.Kinds, each.Units, random);
            int units = 0;
            for (const auto& [id, count] : details)
            {
                ASSERT_LE(count, 3);
                units += count;
            }
            ASSERT_EQ(details.Count(), each.DrawnKinds);
            ASSERT_EQ(units, each.DrawnUnits);
        }
    }
}
}
}
