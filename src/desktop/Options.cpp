/*
 * Turns the command line into Options with CLI11, which calls the checks and the size parser below
 * as it reads the arguments. A request for help or the version gives no options, and a parse error
 * leaves as a runtime_error that points to the help.
 */
#include "desktop/Options.h"

#include "desktop/Window.h"

#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include <charconv>

namespace Desktop
{
namespace
{
constexpr int MAX_WINDOW_SIDE = 8192;

int ParseSide(std::string_view text, int min)
{
    int side = 0;
    // The whole text has to be used up: "540px" stops at the p and is refused. An empty text, or a
    // number too large for an int, passes this test with side still 0, so the lower bound has to
    // stay above 0 to refuse it.
    const bool isNumber = std::from_chars(text.begin(), text.end(), side).ptr == text.end();
    if (!isNumber || side < min || side > MAX_WINDOW_SIDE)
        throw CLI::ValidationError("--size", fmt::format("expected WxH, from {}x{} to {}x{}", Window::MIN_SIZE.Width,
                                                         Window::MIN_SIZE.Height, MAX_WINDOW_SIDE, MAX_WINDOW_SIDE));
    return side;
}

Engine::PixelSize ParseSize(std::string_view text)
{
    // "540x960" is cut into 540 and 960. Without an x, the width takes the whole text and the
    // height is left empty.
    const std::size_t cross = text.find('x');
    return {ParseSide(text.substr(0, cross), Window::MIN_SIZE.Width),
            ParseSide(cross == text.npos ? "" : text.substr(cross + 1), Window::MIN_SIZE.Height)};
}

// An unset shell variable must not quietly stand for the player's real save.
std::string RefuseEmpty(const std::string& folder)
{
    // CLI11 takes an empty answer as consent and any other as the error message.
    return folder.empty() ? "the folder's name is empty" : "";
}
}

std::optional<Options> ParseOptions(int argc, const char* const* argv, std::ostream& output)
{
    Options options;
    // What ParseSize throws is a CLI::ParseError too, so a bad size is reported like other bad
    // options.
    const auto setSize = [&options](const std::string& text) { options.WindowSize = ParseSize(text); };

    CLI::App app("Spanner Street: wash and repair cars, and grow your garage.", "spanner-street");
    app.add_option("--data-dir", options.DataFolder, "Keep progress here, not in $XDG_DATA_HOME/spanner-street")
        ->type_name("DIR")
        ->check(RefuseEmpty);
    app.add_option("--assets", options.AssetsFolder, "Take the settings, content and pictures from here")
        ->type_name("DIR")
        ->check(RefuseEmpty);
    app.add_option_function<std::string>("--size", setSize, "The window's size, such as 540x960")->type_name("WxH");
    app.add_flag("--qa", options.IsQa, "Turn on the debug console and its test actions");
    app.set_version_flag("--version", "Spanner Street " SPANNER_VERSION, "Print the version and exit");

    try
    {
        app.parse(argc, argv);
        return options;
    }
    catch (const CLI::Success& request)
    {
        // CLI11 throws these requests as a kind of ParseError, so they have to be caught ahead of
        // the real errors.
        app.exit(request, output);
        return std::nullopt;
    }
    catch (const CLI::ParseError& error)
    {
        throw std::runtime_error(fmt::format("{} (see --help)", error.what()));
    }
}
}
