/*
 * Checks the log levels, the progress that fills while something loads, and the HTTP client with
 * its retries. Time is the host's: Step and Pass move its loop, so waits of minutes take no real
 * time and moments can be compared exactly. Progress arrives through a listener that writes into
 * Values, and requests are answered by the Respond function that a test installs.
 */
#include "modules/Common/Progress/ProgressFiller.h"
#include "modules/Common/Web/HttpClientProvider.h"
#include "support/ModulesHost.h"

#include <gmock/gmock.h>

namespace TamrelModules
{
namespace
{
using testing::ElementsAre;
using testing::FloatEq;
using testing::IsEmpty;

struct ModulesCommon : testing::Test, Testing::ModulesHost
{
    // Declared before the listener that writes to it, so it is destroyed after it.
    std::vector<float> Values;
    ProgressListener Listener{[this](float value) { Values.push_back(value); }};
};

TEST_F(ModulesCommon, EachLevelLetsMoreThroughAndDummyLinesAlwaysPass)
{
    const std::vector<std::string> all{"Dummy Ads: d", "Error Web: e", "Warning Web: w", "Info Web: i",
                                       "Verbose Web: v"};
    for (const ELogLevel level : {ELogLevel::Error, ELogLevel::Warning, ELogLevel::Info, ELogLevel::Verbose})
    {
        Listen(level);
        ModulesLogger::Dummy(ELogTag::Ads, "d");
        ModulesLogger::Error(ELogTag::Web, "e");
        ModulesLogger::Warning(ELogTag::Web, "w");
        ModulesLogger::Info(ELogTag::Web, "i");
        ModulesLogger::Verbose(ELogTag::Web, "v");
        // The lines are listed from the least to the most detailed, so a level lets through a
        // prefix of them. Level 0 passes the dummy line and the error, and level 3 passes all
        // five.
        EXPECT_THAT(TakeLines(), testing::ElementsAreArray(all.data(), static_cast<std::size_t>(level) + 2));
    }
}

TEST_F(ModulesCommon, ProgressRunsToItsTimeOutInSinglePrecision)
{
    ProgressFiller filler(Loop);
    filler.StartFillCbProgressAsync(Listener.Callback(), 3);
    Pass(10);

    // A step adds 0.1 of 3 seconds, about 0.033. Rounding lets the loop run one step past the end,
    // so value 31 is 1.033, and the closing 1 makes it the 33rd value.
    ASSERT_EQ(Values.size(), 33u);
    EXPECT_EQ(Values.front(), 0);
    EXPECT_NEAR(Values[31], 1.033f, 0.001f);
    EXPECT_EQ(Values.back(), 1);
}

TEST_F(ModulesCommon, StoppedProgressTakesOneMoreStepEvenWhenItsFillerHasGone)
{
    {
        // The inner block destroys the filler while its progress is still under way. The stop is
        // noticed after one more step, hence the 0.2 before the closing 1.
        ProgressFiller filler(Loop);
        filler.StartFillCbProgressAsync(Listener.Callback(), 1);
        Step();
        filler.Stop();
    }
    Pass(2);
    EXPECT_THAT(Values, ElementsAre(0, FloatEq(0.1f), FloatEq(0.2f), 1));
}

TEST_F(ModulesCommon, ProgressFallsSilentWhenItsListenerGoes)
{
    ProgressFiller filler(Loop);
    filler.StartFillCbProgressAsync(Listener.Callback(), 1);
    // Replacing the listener disconnects the callback that the filler still holds, so even the
    // closing 1 is not delivered.
    Listener = {};
    Pass(2);
    EXPECT_THAT(Values, ElementsAre(0));
    EXPECT_EQ(Output.str(), "");
}

TEST_F(ModulesCommon, AnEmptyEndpointFailsAtOnceWithNoTraffic)
{
    auto request = HttpClientProvider(Http, Loop).Get(MakeUrl("", "/path"));
    // The loop has not moved yet, so the request must have failed without waiting for a frame.
    ASSERT_TRUE(request.IsDone());
    EXPECT_EQ(request.TakeResult(), WebProviderResponse{});
    EXPECT_THAT(Http.Requests, IsEmpty());
}

TEST_F(ModulesCommon, SeveralFailuresAtOnceShareOneLine)
{
    // One throw carries two failures, and both must end up in a single log line together with the
    // data that was sent.
    Http.Respond = [](const auto&) -> HttpReply { throw HttpAggregateError({"one", "two"}); };
    EXPECT_EQ(Finish(HttpClientProvider(Http, Loop).Post("https://a.test/b/", "text")), WebProviderResponse{});
    EXPECT_THAT(Lines, ElementsAre("Verbose Web: [Aggr] url: | [HttpAggregateError] Msg: one"
                                   "| [HttpAggregateError] Msg: two, data: text"));
}

TEST_F(ModulesCommon, RetriesSlowDownAfterAMinuteAndEndWithASuccess)
{
    std::vector<double> times;
    Http.Respond = [&](const auto&) {
        times.push_back(Clock.Now());
        // The first 15 attempts fail with 503, and the 16th succeeds with 204.
        return HttpReply{times.size() < 16 ? 503 : 204, "body"};
    };
    auto retrying = HttpClientProvider(Http, Loop).SendRequestInIntervalsAsync("https://a.test/b", "{}");
    EXPECT_EQ(Finish(std::move(retrying)), (WebProviderResponse{true, "body"}));

    ASSERT_EQ(times.size(), 16u);
    // Pauses 1 to 13 last 5 seconds, and 14 and 15 last 30. Each takes one frame more, because the
    // retry starts in the frame after the wait has run out.
    for (std::size_t pause = 1; pause < times.size(); ++pause)
        EXPECT_EQ(times[pause] - times[pause - 1], (pause <= 13 ? 5 : 30) + FRAME) << pause;
    EXPECT_EQ(Http.Requests.back().Method, EHttpMethod::Post);
}
}
}
