#pragma once

#include "Game/Configs/ConfigAsset.h"

#include <array>
#include <string>

namespace Game::inline Configs
{
// The identity of a kind of side icon.
struct ConfigIconId : ConfigAsset
{
    // The kinds that the scene has a picture for.
    static constexpr std::array KNOWN_IDS{"gift", "details", "orders", "boost"};

    // The only kind that can show a countdown.
    static constexpr const char* TIMER_ID = "boost";

    std::string Id;
};
}
