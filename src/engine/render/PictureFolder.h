#pragma once

#include "engine/render/SvgPicture.h"

#include <map>

namespace Engine
{
// The pictures below the assets folder, each read when it is first asked for.
class PictureFolder
{
public:
    explicit PictureFolder(std::string folder) : _folder(std::move(folder)) {}

    const SvgPicture& Get(std::string_view path)
    {
        if (const auto known = _pictures.find(path); known != _pictures.end())
            return known->second;
        return _pictures.emplace(path, SvgPicture(_folder + '/' + std::string(path))).first->second;
    }

private:
    std::string _folder;
    std::map<std::string, SvgPicture, std::less<>> _pictures;
};
}
