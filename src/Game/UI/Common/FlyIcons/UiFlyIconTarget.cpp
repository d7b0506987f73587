#include "Game/UI/Common/FlyIcons/UiFlyIconTarget.h"

#include <cmath>

namespace Game::inline UI::inline Common::inline FlyIcons
{
void UiFlyIconTarget::OnFlyIconStart()
{
    if (_usagesCounter++ == 0)
        OnFlyIconStartImpl();
}

void UiFlyIconTarget::OnFlyIconEnd(float value)
{
    // Rounded as a float, because a share of late-game money is beyond the range of int.
    if (--_usagesCounter == 0)
        OnFlyIconEndImpl();
    else
        OnFlyIconStep(std::nearbyint(value));
}
}
