/*
 * Starts the game on the desktop. The options parsed from the command line go to Play, which loads
 * and checks the content, then builds the window, the services and the game as locals and runs the
 * frame loop over them. Locals die in reverse order, so what is borrowed is declared before its
 * borrower. A std::exception from any of these steps ends in the one handler in main.
 */
#include "Game/Scene/SceneAssets.h"
#include "Game/Startup/Application.h"
#include "desktop/DataFolderLock.h"
#include "desktop/Failure.h"
#include "desktop/Folders.h"
#include "desktop/MainLoop.h"
#include "desktop/Options.h"
#include "desktop/QuitSignals.h"
#include "desktop/Video.h"
#include "desktop/Window.h"
#include "desktop/services/DesktopServices.h"
#include "engine/core/Random.h"
#include "engine/render/Fonts.h"

#include <random>

namespace Desktop
{
namespace
{
constexpr Engine::PixelSize ICON_SIZE{128, 128};

void Play(const Options& options)
{
    const std::string assets = FindAssetsFolder(options.AssetsFolder);
    Game::Settings settings = Game::LoadSettings(assets);
    // The option can switch QA on but not off, so leaving it out keeps what the settings say.
    settings.GameSettings.IsQA |= options.IsQa;
    const Game::Content content = Game::LoadContent(assets);
    Game::CheckSceneAssets(assets, content.Locales.front());
    const Engine::Bitmap icon = Engine::SvgPicture(assets + "/art/app_icon.svg").Rasterise(ICON_SIZE);
    const Engine::Fonts fonts(FindFontsFolder());
    // Declared before the window, which needs it, and so destroyed after it.
    const Video video;

    // Last of the checks, because it is the first to touch the disk.
    const std::string dataFolder = FindDataFolder(options.DataFolder);
    // Held until Play returns. The services and the game use the same folder and are declared
    // later, so they are gone before this is released.
    const DataFolderLock lock(dataFolder);

    Window window(options.WindowSize, icon, assets, fonts);
    DesktopServices services(dataFolder);
    Engine::Random random(std::random_device{}());
    Engine::Log log(std::cerr);
    Game::Application game({window, services.Device(), fonts, random, log, dataFolder}, services.Host(), settings,
                           content, SPANNER_VERSION);
    MainLoop(window, game.GetRuntime()).Run();
}
}
}

int main(int argc, char** argv)
{
    Desktop::QuitSignals::Catch();
    try
    {
        // No options means there is nothing to play, and the program still ends with 0.
        if (const auto options = Desktop::ParseOptions(argc, argv, std::cout))
            Desktop::Play(*options);
        return 0;
    }
    catch (const std::exception& error)
    {
        return Desktop::ReportFailure(error.what());
    }
}
