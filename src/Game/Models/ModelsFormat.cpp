#include "Game/Models/ModelsCtx.h"
#include "vesksaves/SaveFormatImpl.h"

// The one place where the game's save format is compiled, which spares every other file the JSON library.
template struct VeskSaves::SaveFormat<Game::ModelsCtx>;
