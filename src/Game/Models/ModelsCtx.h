#pragma once

#include "Game/Models/ModelGame.h"
#include "Game/Models/ModelGameStats.h"
#include "vesksaves/IVeskSaveModel.h"

#include <boost/describe/class.hpp>

#include <optional>
#include <string>

namespace Game::inline Models
{
// All of a player's progress. The save holds the described fields of every record under their names, so renaming
// a field loses its saved value.
struct ModelsCtx : VeskSaves::IVeskSaveModel
{
    std::optional<std::string> BalanceVersion;
    std::optional<std::string> GameVersion;
    std::optional<ModelGame> Game; // Absent in a new game, until FixNulls.
    ModelGameStats Stats;

    void FixNulls();

    bool operator==(const ModelsCtx&) const = default;
};
BOOST_DESCRIBE_STRUCT(ModelsCtx, (), (BalanceVersion, GameVersion, Game, Stats))
}
