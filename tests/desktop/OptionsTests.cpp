/*
 * Feeds command lines to ParseOptions and checks the options that come back, or the exception for
 * a size that is not accepted.
 */
#include "desktop/Options.h"

#include <gmock/gmock.h>

#include <sstream>

namespace Desktop
{
namespace
{
std::optional<Options> Parse(std::vector<const char*> arguments)
{
    std::ostringstream output;
    // The parser expects the program's name first, as main receives it.
    arguments.insert(arguments.begin(), "spanner-street");
    return ParseOptions(static_cast<int>(arguments.size()), arguments.data(), output);
}

TEST(CommandLine, EveryOptionIsRead)
{
    const Options options = Parse({"--data-dir", "my saves", "--assets=art", "--size", "600x1000", "--qa"}).value();
    EXPECT_EQ(options.DataFolder, "my saves");
    EXPECT_EQ(options.AssetsFolder, "art");
    EXPECT_EQ(options.WindowSize, (Engine::PixelSize{600, 1000}));
    EXPECT_TRUE(options.IsQa);

    EXPECT_FALSE(Parse({}).value().IsQa);
    EXPECT_FALSE(Parse({}).value().WindowSize);
}

TEST(CommandLine, OnlyAWholeSizeWithinBoundsIsTaken)
{
    // Some are malformed; others, such as 239x960 and 540x8193, are well formed and fail by their
    // numbers alone. The message has to name the option.
    for (const char* size : {"", "540", "540x", "x960", "540x960x2", "540 x960", "-540x960", "0x0", "239x960",
                             "540x399", "540x8193", "540.5x960", "99999999999x960", "big"})
        EXPECT_THAT(
            [&] {
                Parse({"--size", size});
            },
            ::testing::ThrowsMessage<std::exception>(::testing::HasSubstr("--size")))
            << size;
}
}
}
