#pragma once

#include "engine/core/Math.h"

#include <optional>
#include <utility>

namespace Game::inline UI::inline Common
{
// The whole seconds that a timer's text shows, so that the text is formatted only when they change.
class ShownSecs
{
public:
    // True when the text has to be set.
    bool TryChange(float secs)
    {
        const int wholeSecs = Engine::ToInt(secs);
        return std::exchange(_wholeSecs, wholeSecs) != wholeSecs;
    }

    // For when the text was given something else to show.
    void Reset() { _wholeSecs.reset(); }

private:
    std::optional<int> _wholeSecs;
};
}
