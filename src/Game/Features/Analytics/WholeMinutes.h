#pragma once

#include "engine/core/Math.h"

namespace Game::inline Features::inline Analytics
{
inline int ToWholeMinutes(float secs)
{
    return Engine::ToInt(secs / 60);
}
}
