/*
 * Checks that missing or truncated pictures and missing texts are refused by name. Each test
 * damages a temporary copy of the shipped assets and looks for the damaged item in the error.
 * Items named in the configuration are skipped in the first test, which leaves those that the
 * scene's own check must know about.
 */
#include "Game/Scene/SceneAssets.h"

#include "Game/Configs/Loading/Content.h"
#include "engine/storage/Files.h"
#include "support/TempFolder.h"

#include <gmock/gmock.h>

#include <filesystem>

namespace Game
{
namespace
{
namespace fs = std::filesystem;

using testing::HasSubstr;

// A copy of the shipped assets to take things out of.
class IncompleteAssets : public testing::Test
{
protected:
    IncompleteAssets()
    {
        fs::copy(SPANNER_ASSETS_DIR, _assets.Path(), fs::copy_options::recursive);
        for (const fs::directory_entry& file : fs::directory_iterator(_assets / "config"))
            _configText += Engine::ReadFile(file.path(), file.file_size());
    }

    // The quotes make the whole name match, so a longer name that contains it does not count.
    bool IsConfigured(const std::string& name) const { return _configText.find('"' + name + '"') != std::string::npos; }

    // Empty when nothing is refused.
    static std::string FaultOf(const std::function<void()>& check)
    {
        // Only a ContentError counts as a refusal; any other exception escapes and fails the test.
        try
        {
            check();
            return {};
        }
        catch (const ContentError& error)
        {
            return error.what();
        }
    }

    std::string SceneFault(const Engine::Locale& english) const
    {
        return FaultOf([&] { CheckSceneAssets(_assets.Path(), english); });
    }

    Testing::TempFolder _assets;
    std::string _configText;
    // Read from the shipped folder, so damage to the copy cannot affect it.
    const Engine::Locale _english = LoadContent(SPANNER_ASSETS_DIR).Locales.front();
};

TEST_F(IncompleteAssets, AreRefusedForEveryPictureAndTextThatTheConfigurationDoesNotName)
{
    // The undamaged copy has to pass, or the faults below would prove nothing about the item
    // removed.
    ASSERT_EQ(SceneFault(_english), "");

    for (const fs::directory_entry& file : fs::recursive_directory_iterator(SPANNER_ASSETS_DIR "/art"))
    {
        // Relative to the assets folder, the path serves for the search in the configuration, in
        // the copy and in the message.
        const std::string path = file.path().lexically_relative(SPANNER_ASSETS_DIR);
        if (file.is_directory() || IsConfigured(path))
            continue;
        fs::remove(_assets / path);
        EXPECT_THAT(SceneFault(_english), HasSubstr(path)) << "list it in SceneAssets.cpp, or delete it";
        // Put back so that the next round lacks one picture only.
        fs::copy(file, _assets / path);
    }

    for (const auto& [entry, text] : _english.Texts)
    {
        if (IsConfigured(entry))
            continue;
        Engine::Locale lacking = _english;
        lacking.Texts.erase(entry);
        EXPECT_THAT(SceneFault(lacking), HasSubstr(entry)) << "list it in SceneAssets.cpp, or delete it";
    }
}

TEST_F(IncompleteAssets, AreRefusedForAPictureThatIsCutShort)
{
    fs::resize_file(_assets / "art/icons/coin.svg", 100);
    EXPECT_THAT(SceneFault(_english), HasSubstr("coin.svg is not a whole SVG picture"));

    // The coin is still cut short here, yet LoadContent reports the tyre: the two checks cover
    // different pictures.
    fs::resize_file(_assets / "art/details/tyre.svg", 0);
    EXPECT_THAT(FaultOf([&] { LoadContent(_assets.Path()); }), HasSubstr("tyre.svg is not a whole SVG picture"));
}
}
}
