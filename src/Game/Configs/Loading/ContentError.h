#pragma once

#include <stdexcept>
#include <string>

namespace Game::inline Configs
{
// Where a value stands: its file, and the path to it there, such as "Areas[0].Stands". The whole file has no path.
struct ContentPlace
{
    std::string File;
    std::string Field;
};

// A fault in one of the game's data files. The message is the single line "file: field: fault".
class ContentError : public std::runtime_error
{
public:
    ContentError(const ContentPlace& place, const std::string& fault);
};
}
