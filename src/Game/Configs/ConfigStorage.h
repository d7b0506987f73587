#pragma once

#include "Game/Configs/ConfigAsset.h"

#include <boost/describe/class.hpp>

#include <vector>

namespace Game::inline Configs
{
// Where the van's marker is on its line, and which way it faces.
struct VanPathPos
{
    float Position = 0;
    bool IsComingBack = false;
};

// The delivery van.
class ConfigStorage : public ConfigAsset
{
public:
    // The marker's position at a fraction of the trip.
    struct VanPathDesc
    {
        float Progress = 0;
        float Position = 0;
    };

    // The storage screen has no more rows, and a van block no more icons.
    static constexpr int MAX_DETAIL_KINDS = 6;

    VanPathPos GetVanPathPos(float progress) const;

    int VanCountMax = 0;
    float VanDuration = 0;

private:
    friend class ConfigChecks;

    std::vector<VanPathDesc> _pathDesc;

    BOOST_DESCRIBE_CLASS(ConfigStorage, (), (VanCountMax, VanDuration), (), (_pathDesc))
};
BOOST_DESCRIBE_STRUCT(ConfigStorage::VanPathDesc, (), (Progress, Position))
}
