/*
 * Checks how TraitsService sums and rounds trait values, and how it refuses a getter that does not
 * fit the trait.
 */
#include "Game/Features/ServicesRig.h"
#include "Game/Features/Traits/TraitsService.h"

namespace Game
{
namespace
{
using testing::ThrowsMessage;

using TraitsTest = ServicesRig;

TEST_F(TraitsTest, UnknownKindsAreNeutralAndSumsRoundToEven)
{
    _content.Configs.Areas.Areas[1].Upgrades[1].ValuePerLvl = 1.25f;
    // Two levels of 1.25 make 2.5, and the half goes to the even 2, not up to 3.
    _model.Upgrades.IdToLvl.Set("apprentice", 2);
    const auto& traits = Service<TraitsService>();
    EXPECT_EQ(traits.GetValue(ETrait::StaffCount), 2.5f);
    EXPECT_EQ(traits.GetValueInt(ETrait::StaffCount), 2);
    // Without a bonus a factor rests at 1 and an added count at 0, so neither changes a result.
    EXPECT_EQ(traits.GetValue(ETrait::IncomeDetail, Detail("brake")), 1);
    EXPECT_EQ(traits.GetValue(ETrait::StorageCountDetail, Detail("brake")), 0);
}

TEST_F(TraitsTest, AGetterOfTheWrongScopeThrows)
{
    const auto& traits = Service<TraitsService>();
    EXPECT_THAT([&] { traits.GetValue(ETrait::IncomeDetail); },
                ThrowsMessage<std::exception>("IncomeDetail is not common"));
    EXPECT_THAT([&] { traits.GetValue(ETrait::StaffCount, Detail("oil")); },
                ThrowsMessage<std::exception>("StaffCount is not for detail"));
    EXPECT_THROW(traits.GetValue(static_cast<ETrait>(14)), std::out_of_range);
}
}
}
