/*
 * Formats each kind of money and adds the share that a flying icon brings.
 */
#include "Game/UI/TopPanel/UiTopPanelMoney.h"

#include "Game/Helpers/Counts.h"
#include "Game/Helpers/StrNumbExtension.h"

namespace Game::inline UI::inline TopPanel
{
std::string UiTopPanelMs::Format(float value) const
{
    return StrNumbExtension::StrNumbStd(value);
}

float UiTopPanelMs::WithShare(float value, float share) const
{
    return value + share;
}

std::string UiTopPanelMh::Format(int value) const
{
    return std::to_string(value);
}

int UiTopPanelMh::WithShare(int value, float share) const
{
    // Hard money is whole: a share of 2.6 is rounded to 3 before it is added.
    return Counts::Add(value, Engine::RoundToInt(share));
}
}
