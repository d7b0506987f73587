#pragma once

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/tasks/Scheduler.h"

#include <sstream>

namespace Testing
{
// A clock, a console and a scheduler without the rest of the engine, stepped by hand.
struct FrameLoop
{
    // Exact in binary, so that waits end on predictable frames.
    static constexpr float FRAME = 0.125f;

    void Step(float delta = FRAME)
    {
        Clock.Advance(delta);
        Loop.Update();
        Loop.EndFrame();
    }

    void Pass(float seconds)
    {
        for (float passed = 0; passed < seconds; passed += FRAME)
            Step();
    }

    std::ostringstream Output;
    Engine::Log Console{Output};
    Engine::Time Clock;
    Engine::Scheduler Loop{Clock, Console};
};
}
