#pragma once

#include "Game/Features/Screens/ScreensEvents.h"
#include "veskframework/Pools/VeskSignalPool.h"

namespace Game::inline Features
{
// Whether any of the readers has a signal in this frame.
template <typename... Signals>
bool AnySignal(const Vesk::IVeskSignalRead<Signals>*... readers)
{
    return (!readers->IsEmpty() || ...);
}

// Whether the screen T was shown in this frame.
template <typename T>
bool WasShown(Vesk::IVeskSignalRead<ScreenShownEv>& shownEv)
{
    for (const ScreenShownEv& ev : shownEv)
    {
        if (ev.Is<T>())
            return true;
    }
    return false;
}
}
