#pragma once

#include "engine/canvas/Sprite.h"
#include "veskdebugconsole/Console/VeskConsole.h"

namespace VeskDebugConsole::inline Console
{
// The pictures that the application lends to the console.
struct ConsoleSprites
{
    // White, to be tinted and stretched.
    Engine::Sprite Button = Engine::Sprite::Solid();

    // On the button that opens and closes the window.
    Engine::Sprite OpenIcon;
};

// Builds the console, inactive until its Init, into a parent that is 1080 units wide and as high as the screen.
VeskConsole& BuildConsole(Engine::Node& parent, const ConsoleSprites& sprites = {});
}
