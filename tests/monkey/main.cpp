/*
 * Plays random games one after another, each with the next seed, until enough frames are played or
 * ten faults are found, then prints the tally and turns the result into the exit code. PlayGame
 * reports an exception as a fault instead of letting it end the run. The games share one Tally,
 * and the loop in Run depends on the frames and faults that PlayGame adds to it.
 */
#include "monkey/Monkey.h"

#include <CLI/CLI.hpp>

#include <iostream>

namespace
{
using namespace Testing;

// What the command line asks for.
struct Options
{
    std::uint64_t Seed = 1;
    long Frames = 100'000;
    long GameFrames = 10'000;
    std::string StartName;
    std::vector<std::string> Expected;
};

// Without a name they take turns, three seeds each, so that each is played in every language.
const Start& ChooseStart(const std::string& name, std::uint64_t seed)
{
    const std::vector<Start>& starts = AllStarts();
    // The division drops the remainder, so seeds 3, 4 and 5 all give index 1 if there are several
    // starts. A name must belong to a start, because the iterator is dereferenced at once; the
    // command line accepts no other.
    return name.empty() ? starts[seed / 3 % starts.size()] : *std::ranges::find(starts, name, &Start::Name);
}

void PlayGame(const Start& start, std::uint64_t seed, long framesCount, Tally& tally)
{
    // Declared outside the try, so that the gestures and frames can still be read after a fault.
    // It stays empty if the constructor throws.
    std::optional<Monkey> monkey;
    try
    {
        monkey.emplace(start, seed, tally).Play(framesCount);
    }
    catch (const std::exception& error)
    {
        ++tally["faults"];
        std::cout << "FAULT with --start " << start.Name << " --seed " << seed << ": " << error.what() << '\n';
        if (monkey)
            for (const std::string& gesture : monkey->LastGestures())
                std::cout << "    " << gesture << '\n';
        std::cout.flush();
    }
    ++tally["games"];
    tally["frames"] += monkey ? monkey->FramesCount() : 0;
}

bool Run(const Options& options)
{
    constexpr int MAX_FAULTS = 10;
    Tally tally;
    // The last game is cut to the frames that are left: with 3,000 to go, it gets 3,000 and not
    // the usual 10,000.
    for (auto seed = options.Seed; tally["frames"] < options.Frames && tally["faults"] < MAX_FAULTS; ++seed)
        PlayGame(ChooseStart(options.StartName, seed), seed,
                 std::min(options.GameFrames, options.Frames - tally["frames"]), tally);

    for (const auto& [name, count] : tally)
        std::cout << name << ": " << count << '\n';

    bool isGood = tally["faults"] == 0;
    for (const std::string& name : options.Expected)
        if (tally[name] == 0)
        {
            std::cout << "no " << name << " got done\n";
            isGood = false;
        }
    return isGood;
}
}

int main(int argc, char** argv)
{
    std::vector<std::string> startNames;
    for (const Start& start : AllStarts())
        startNames.push_back(start.Name);

    Options options;
    CLI::App app("Plays the game with random gestures, and checks it after every frame.");
    // Must precede the options, since CLI11 applies these defaults only to options added later.
    app.option_defaults()->always_capture_default();
    app.add_option("--seed", options.Seed, "The first game's seed; each further game takes the next");
    app.add_option("--frames", options.Frames, "How many frames to play in all");
    app.add_option("--game-frames", options.GameFrames, "How long one game lasts")->check(CLI::PositiveNumber);
    app.add_option("--start", options.StartName, "The save that every game starts from; without it, they take turns")
        ->check(CLI::IsMember(startNames));
    app.add_option("--expect", options.Expected, "Fail unless each of these, as the summary names them, got done");
    CLI11_PARSE(app, argc, argv);
    return Run(options) ? 0 : 1;
}
