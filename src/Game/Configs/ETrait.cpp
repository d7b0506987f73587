/*
 * Sorts traits into groups and gives them printable names. One test separates multipliers from the
 * rest, another picks the traits that belong to a single detail kind, and the name serves the
 * error message of the first.
 */
#include "Game/Configs/ETrait.h"

#include <boost/describe/enum_to_string.hpp>

#include <stdexcept>

namespace Game::inline Features::inline Traits::ETraitExt
{
bool IsMult(ETrait trait)
{
    // There is no default branch, so a compiler that warns about unhandled enumerators can point
    // out a new trait here.
    switch (trait)
    {
    case ETrait::IncomeAll:
    case ETrait::IncomeDetail:
    case ETrait::RepairSpeedCommon:
    case ETrait::RepairSpeedPlayer:
    case ETrait::RepairSpeedStaff:
    case ETrait::OrdersInterval:
    case ETrait::VanSpeed:
    case ETrait::WashingIncome:
    case ETrait::RepairSpeedDetail:
        return true;
    case ETrait::StorageCountAll:
    case ETrait::StorageCountDetail:
    case ETrait::ActiveOrdersCount:
    case ETrait::StaffCount:
    case ETrait::VanCargoCount:
        return false;
    }
    // Reached by a value that matches no case, such as a number cast to the enum.
    throw std::out_of_range("trait is out of range: " + Name(trait));
}

bool IsDetailTrait(ETrait trait)
{
    return trait == ETrait::IncomeDetail || trait == ETrait::StorageCountDetail || trait == ETrait::RepairSpeedDetail;
}

std::string Name(ETrait trait)
{
    // The null is what comes back for a value without an enumerator; its number is then used, so
    // -1 gives the text -1.
    const char* name = boost::describe::enum_to_string(trait, nullptr);
    return name ? name : std::to_string(static_cast<int>(trait));
}
}
