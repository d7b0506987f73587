/*
 * Answers questions about an area from its tables. The progress lookups go through GetStepRow,
 * which picks a row by its Progress field. The star lookups read a list in which entry n is the
 * first level of star n and the last entry is also the highest level.
 */
#include "Game/Configs/ConfigArea.h"

#include "Game/Configs/StepTable.h"

#include <algorithm>

namespace Game::inline Configs
{
namespace
{
IntervalRange GetInterval(const std::vector<ConfigArea::IntervalDesc>& table, float areaProgress)
{
    const auto& row = GetStepRow(table, &ConfigArea::IntervalDesc::Progress, areaProgress);
    return {row.IntervalMin, row.IntervalMax};
}
}

IntervalRange ConfigArea::GetOrdersInterval(float areaProgress) const
{
    return GetInterval(_ordersIntervals, areaProgress);
}

const ConfigArea::OrderDetailsDesc& ConfigArea::GetOrderDetailsDesc(float areaProgress) const
{
    return GetStepRow(_orderDetails, &OrderDetailsDesc::Progress, areaProgress);
}

IntervalRange ConfigArea::GetFastOffersInterval(float areaProgress) const
{
    return GetInterval(_fastOffersIntervals, areaProgress);
}

int ConfigArea::StandsStarMax() const
{
    return static_cast<int>(_standsStarToFirstLvl.size());
}

int ConfigArea::StandsLvlMax() const
{
    // With an empty list the index wraps round to the largest size_t, and at() throws.
    return _standsStarToFirstLvl.at(_standsStarToFirstLvl.size() - 1);
}

int ConfigArea::GetStandStar(int lvl) const
{
    if (lvl >= StandsLvlMax())
        return StandsStarMax() - 1;

    // Finds the first star that begins above the level and steps back one, which needs an
    // ascending list. With first levels 0, 10 and 25, level 10 stops at index 2 and gives star 1.
    const auto nextStar = std::ranges::upper_bound(_standsStarToFirstLvl, lvl);
    return static_cast<int>(nextStar - _standsStarToFirstLvl.begin()) - 1;
}

int ConfigArea::GetStandStarFirstLvl(int star) const
{
    // Star 0 begins at level 0 without a look at the list, even an empty one.
    return star == 0 ? 0 : _standsStarToFirstLvl.at(static_cast<std::size_t>(star));
}
}
