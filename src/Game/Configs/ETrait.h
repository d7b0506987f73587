#pragma once

#include <boost/describe/enum.hpp>

#include <string>

namespace Game::inline Features::inline Traits
{
// A numeric modifier of the business.
enum class ETrait
{
    IncomeAll,
    IncomeDetail,
    StorageCountAll,
    StorageCountDetail,
    ActiveOrdersCount,
    StaffCount,
    RepairSpeedCommon,
    RepairSpeedPlayer,
    RepairSpeedStaff,
    OrdersInterval,
    VanCargoCount,
    VanSpeed,
    WashingIncome,
    RepairSpeedDetail,
};
BOOST_DESCRIBE_ENUM(ETrait, IncomeAll, IncomeDetail, StorageCountAll, StorageCountDetail, ActiveOrdersCount, StaffCount,
                    RepairSpeedCommon, RepairSpeedPlayer, RepairSpeedStaff, OrdersInterval, VanCargoCount, VanSpeed,
                    WashingIncome, RepairSpeedDetail)

namespace ETraitExt
{
// Whether the trait's contributions multiply rather than add. Throws std::out_of_range for a value that is no trait.
bool IsMult(ETrait trait);

// Whether the trait has a value of its own for each detail kind.
bool IsDetailTrait(ETrait trait);

// The number, for a value that is no trait.
std::string Name(ETrait trait);
}
}
