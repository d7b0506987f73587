#include "Game/Configs/Loading/ContentError.h"

#include <algorithm>

namespace Game::inline Configs
{
namespace
{
std::string Message(const ContentPlace& place, const std::string& fault)
{
    std::string message = place.File + ": " + (place.Field.empty() ? "" : place.Field + ": ") + fault;

    // The keys and ids that it quotes may hold line breaks.
    std::ranges::replace_if(
        message, [](unsigned char c) { return c < ' '; }, ' ');
    return message;
}
}

ContentError::ContentError(const ContentPlace& place, const std::string& fault)
    : std::runtime_error(Message(place, fault))
{
}
}
