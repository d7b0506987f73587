/*
 * Gives a context without a game a default one, leaving an existing game untouched.
 */
#include "Game/Models/ModelsCtx.h"

namespace Game::inline Models
{
void ModelsCtx::FixNulls()
{
    if (!Game)
        Game.emplace();
}
}
