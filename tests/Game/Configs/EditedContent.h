#pragma once

#include "support/FixtureContent.h"
#include "support/TempFolder.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>

namespace Testing
{
// A copy of the fixture content to change before it is loaded. Files are named by their paths below the assets.
class EditedContent
{
public:
    EditedContent()
    {
        std::filesystem::copy(FIXTURE_CONFIG_DIR, _assets / "config");
        std::filesystem::copy(SPANNER_ASSETS_DIR "/locales", _assets / "locales");
        std::filesystem::create_directory_symlink(SPANNER_ASSETS_DIR "/art", _assets / "art");
    }

    // Puts the JSON text at the pointer; an empty text removes what is there.
    void Set(const std::string& file, const std::string& pointer, const std::string& json)
    {
        nlohmann::json document = nlohmann::json::parse(std::ifstream(Path(file)));
        if (json.empty())
            document = document.patch(nlohmann::json::array({{{"op", "remove"}, {"path", pointer}}}));
        else
            document[nlohmann::json::json_pointer(pointer)] = nlohmann::json::parse(json);
        Write(file, document.dump());
    }

    void Write(const std::string& file, const std::string& text) { std::ofstream(Path(file)) << text; }
    std::string Path(const std::string& file) const { return _assets / file; }
    Game::Content Load() const { return Game::LoadContent(_assets.Path()); }

    // The message with which the content is refused, without the assets folder; empty when it loads.
    std::string Fault() const
    {
        try
        {
            Load();
            return {};
        }
        catch (const Game::ContentError& error)
        {
            return std::string(error.what()).substr(Path("").size());
        }
    }

private:
    TempFolder _assets;
};
}
