/*
 * Checks a picture named by the content in two steps, that a file is there and that an SvgPicture
 * can be built from it, and turns either failure into a ContentError.
 */
#include "Game/Configs/Loading/PictureFiles.h"

#include "engine/render/SvgPicture.h"

#include <filesystem>

namespace Game::inline Configs
{
void CheckPicture(const std::string& assetsFolder, const std::string& path, const ContentPlace& place)
{
    const std::string file = assetsFolder + '/' + path;
    if (std::error_code ignored; !std::filesystem::is_regular_file(file, ignored))
        throw ContentError(place, "there is no picture \"" + path + '"');

    try
    {
        const Engine::SvgPicture picture(file);
    }
    catch (const std::runtime_error& error)
    {
        throw ContentError(place, error.what());
    }
}
}
