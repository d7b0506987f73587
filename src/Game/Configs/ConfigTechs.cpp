/*
 * Finds a tech by a linear search; the first match wins, and the reference points into the list
 * itself.
 */
#include "Game/Configs/ConfigTechs.h"

#include <algorithm>
#include <stdexcept>

namespace Game::inline Configs
{
const ConfigTech& ConfigTechs::Get(std::string_view id) const
{
    const auto tech = std::ranges::find(All, id, &ConfigTech::Id);
    if (tech == All.end())
        throw std::out_of_range("there is no tech " + std::string(id));
    return *tech;
}
}
