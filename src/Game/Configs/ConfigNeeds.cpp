/*
 * Picks the decay interval from the row that GetStepRow matches to the need's value by Threshold.
 */
#include "Game/Configs/ConfigNeeds.h"

#include "Game/Configs/StepTable.h"

namespace Game::inline Configs
{
float ConfigNeeds::GetDecreaseInterval(float value) const
{
    return GetStepRow(_decreaseIntervals, &DecreaseIntervalPair::Threshold, value).Interval;
}
}
