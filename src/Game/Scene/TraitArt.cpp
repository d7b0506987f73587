/*
 * Maps each listed trait to an icon, with related traits sharing one: the "All" and "Detail" kinds
 * of income both get the chart, for example.
 */
#include "Game/Scene/TraitArt.h"

#include "Game/Scene/Theme.h"

#include <stdexcept>

namespace Game::inline Scene
{
using Theme::Art;

Engine::Sprite TraitArt(ETrait trait)
{
    // There is no default label, so a compiler can warn when a new trait has no case here. A value
    // that matches no case falls through to the throw below.
    switch (trait)
    {
    case ETrait::IncomeAll:
    case ETrait::IncomeDetail:
        return Art("icons/chart");
    case ETrait::StorageCountAll:
    case ETrait::StorageCountDetail:
        return Art("icons/shelf");
    case ETrait::ActiveOrdersCount:
        return Art("icons/lift");
    case ETrait::StaffCount:
        return Art("icons/mechanic");
    case ETrait::RepairSpeedCommon:
    case ETrait::RepairSpeedDetail:
        return Art("icons/bolt");
    case ETrait::RepairSpeedPlayer:
        return Art("icons/toolbox");
    case ETrait::RepairSpeedStaff:
        return Art("icons/bolt");
    case ETrait::OrdersInterval:
        return Art("icons/megaphone");
    case ETrait::VanCargoCount:
        return Art("icons/van");
    case ETrait::VanSpeed:
        return Art("icons/gauge");
    case ETrait::WashingIncome:
        return Art("icons/sponge");
    }
    throw std::out_of_range("trait");
}
}
