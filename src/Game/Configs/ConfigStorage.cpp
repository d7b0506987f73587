/*
 * Turns the fraction of a trip into the marker's place and direction, by finding the first path
 * segment that ends after it and interpolating between the segment's two points.
 */
#include "Game/Configs/ConfigStorage.h"

#include "engine/core/Math.h"

namespace Game::inline Configs
{
VanPathPos ConfigStorage::GetVanPathPos(float progress) const
{
    for (std::size_t i = 0; i + 1 < _pathDesc.size(); ++i)
    {
        const VanPathDesc& from = _pathDesc[i];
        const VanPathDesc& to = _pathDesc[i + 1];
        if (progress < to.Progress)
        {
            const float span = to.Progress - from.Progress;
            // A segment of no length would divide by zero, so it gives its start. The clamp does
            // the same for progress before the first point.
            const float t = span == 0 ? 0 : Engine::Clamp01((progress - from.Progress) / span);
            // A segment that falls or stays level counts as the way back: 1 to 0.4 does, 0.4 to 1
            // does not.
            return {Engine::Lerp(from.Position, to.Position, t), from.Position >= to.Position};
        }
    }
    // Reached at or past the last point, or when the path has fewer than two points.
    return {0, progress >= 1};
}
}
