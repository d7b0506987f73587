#pragma once

#include "Game/Models/ModelsCtx.h"
#include "Game/Models/ModelsFit.h"
#include "support/FixtureContent.h"
#include "vesksaves/SaveFormat.h"

#include <stdexcept>

namespace Testing
{
// Loads the bytes as the start-up does, and tells whether they were accepted. Throws when they were accepted but
// would not come through the next save and start unchanged.
inline bool FuzzSave(std::string_view bytes)
{
    using Format = VeskSaves::SaveFormat<Game::ModelsCtx>;
    const Game::ConfigsCtx& configs = FixtureContent().Configs;

    std::optional<Game::ModelsCtx> models;
    try
    {
        models = Format::Decode(bytes);
        if (!models)
            return false;
        FitToContent(*models, configs);
    }
    catch (const std::logic_error&)
    {
        // A bad index or key is a fault of the reader, not a verdict on the file.
        throw;
    }
    catch (const std::exception&)
    {
        return false;
    }

    Game::ModelsCtx reloaded = Format::Decode(Format::Encode(*models)).value();
    if (reloaded != *models)
        throw std::logic_error("the save changed on its way through a file");
    if (reloaded.Game && !FitToContent(reloaded, configs).empty())
        throw std::logic_error("a repaired save needed more repairs");
    return true;
}
}
