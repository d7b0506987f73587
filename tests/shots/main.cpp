/*
 * Runs the registered shots in the chosen languages, checks their layout in four screen shapes and
 * can save PNG files. For each pair of shot and language, main calls TryTakeShot, which guards
 * TakeShot, where one fresh game is played to its view and then resized. Fault counts travel back
 * up and decide the exit code.
 */
#include "shots/LayoutAudit.h"
#include "shots/Shot.h"

#include <CLI/CLI.hpp>

#include <iostream>

namespace
{
using namespace Testing;

// A shape of screen, in pixels.
struct Shape
{
    const char* Name;
    Engine::Vec2 Pixels;
};

constexpr Shape SHAPES[] = {{"9x16", {540, 960}}, {"9x20", {486, 1080}}, {"10x16", {600, 960}}, {"wide", {1280, 800}}};

// One game serves every shape, like a window that is resized.
int TakeShot(const Shot& shot, const std::string& lang, const std::string& folder)
{
    GameOptions options{.Content = &ShippedContent(), .Language = lang, .StartsAtOnce = shot.StartsAtOnce};
    if (shot.Save)
        options.Save = shot.Save(ShippedContent().Configs);
    GameHarness game(options);
    if (shot.Play)
        shot.Play(game);

    int faultCount = 0;
    // Stops the game's clock, so that the shapes show the same moment. Wait divides by Delta and
    // must not be called after this.
    game.Delta = 0;
    for (const Shape& shape : SHAPES)
    {
        game.Display.Pixels = shape.Pixels;
        // Lets the layout follow the new size before it is audited or drawn.
        game.Step(3);
        // For example "orders-new-en-9x16", used both for the picture and in front of a fault.
        const std::string name = shot.Name + '-' + lang + '-' + shape.Name;
        if (!folder.empty())
            game.SaveScreenshot(folder + '/' + name + ".png");
        for (const std::string& fault : AuditLayout(game.Root()))
        {
            std::cout << name << ": " << fault << '\n';
            ++faultCount;
        }
    }
    return faultCount;
}

// An exception counts as one fault, so a broken shot does not keep the rest from running.
int TryTakeShot(const Shot& shot, const std::string& lang, const std::string& folder)
{
    try
    {
        return TakeShot(shot, lang, folder);
    }
    catch (const std::exception& error)
    {
        std::cout << shot.Name << '-' << lang << ": " << error.what() << '\n';
        return 1;
    }
}
}

int main(int argc, char** argv)
{
    std::string folder;
    std::string filter;
    std::vector<std::string> langs{"en", "pt", "ru"};
    CLI::App app("Checks the layout of every screen, in each language and shape, and renders it to PNG files.");
    app.add_option("folder", folder, "Where the pictures go; without it, nothing is drawn");
    app.add_option("filter", filter, "Only the shots whose names hold this text");
    app.add_option("--lang", langs, "Only these languages");
    CLI11_PARSE(app, argc, argv);

    if (!folder.empty())
        std::filesystem::create_directories(folder);

    int shotCount = 0;
    int faultCount = 0;
    // An empty filter is found in every name, so by default all shots run.
    for (const Shot& shot : AllShots())
        for (const std::string& lang : langs)
            if (shot.Name.find(filter) != std::string::npos)
            {
                faultCount += TryTakeShot(shot, lang, folder);
                ++shotCount;
            }
    std::cout << shotCount << " shots, " << faultCount << " faults\n";
    // A filter that matches nothing also fails the run, so a mistyped name does not pass as
    // success.
    return shotCount > 0 && faultCount == 0 ? 0 : 1;
}
