/*
 * Checks how a device is recognised as a tester's: by force, by a stored answer, or by asking a
 * server about the device's identifier. Detect plays one start and returns the status, and the log
 * lines tell which way was taken. Preferences and the device belong to the host, so two calls in
 * one test are two starts on the same device.
 */
#include "modules/TesterDetection/TesterDetector.h"

#include "support/ModulesHost.h"

#include <gmock/gmock.h>

namespace TamrelModules
{
namespace
{
using testing::ElementsAre;
using testing::StartsWith;

constexpr const char* STATUS_KEY = "tamrel_modules_tester_detector_is_tester";

struct DetectingTesters : testing::Test, Testing::ModulesHost
{
    ETesterStatus Detect(bool isForced = false, ProgressCallback progress = {})
    {
        // Cleared so that the lines compared afterwards belong to this start alone.
        Lines.clear();
        TesterDetector detector(ForDetection());
        detector.BeginDetection(isForced, 1);
        Finish(detector.WaitDetectionEndAsync(progress));
        return detector.Status();
    }
};

TEST_F(DetectingTesters, OnlyAnExactOneMarksATesterAndAnAnswerIsRemembered)
{
    // The body is compared as it is: a line break after the 1 is enough to make the device a
    // user's.
    const std::pair<const char*, ETesterStatus> cases[]{{"1", ETesterStatus::Tester},
                                                        {"1\n", ETesterStatus::User},
                                                        {"true", ETesterStatus::User},
                                                        {"", ETesterStatus::User}};
    for (const auto& [body, status] : cases)
    {
        // Stands for no stored answer, so each case asks the server again.
        Preferences.SetInt(STATUS_KEY, -1);
        Http.AnswerAll(200, body);
        EXPECT_EQ(Detect(), status) << body;
        EXPECT_EQ(Preferences.GetInt(STATUS_KEY), status == ETesterStatus::Tester ? 1 : 0);
        // The second start restores the status, whether tester or user, without a request. That
        // leaves one request for each case in the final count.
        EXPECT_EQ(Detect(), status) << body;
        EXPECT_EQ(Lines.back(), "Info TesterDetection: Restored " + Engine::EnumName(status));
    }
    EXPECT_EQ(Http.Requests.size(), std::size(cases));
}

TEST_F(DetectingTesters, AForcedTesterIsNeitherCheckedNorStored)
{
    std::vector<float> values;
    const ProgressListener listener([&](float value) { values.push_back(value); });
    EXPECT_EQ(Detect(true, listener.Callback()), ETesterStatus::Tester);
    // Lets time go on, to show that no value follows the closing 1.
    Pass(2);

    EXPECT_THAT(Lines, ElementsAre("Info TesterDetection: Start detection", "Info TesterDetection: Tester forced"));
    // The progress still runs to its end for a waiting screen, although a forced status needs no
    // wait.
    EXPECT_THAT(values, ElementsAre(0, 0.1f, 1));
    EXPECT_TRUE(Http.Requests.empty());
    EXPECT_FALSE(Preferences.HasKey(STATUS_KEY));
}

TEST_F(DetectingTesters, ADeviceThatOnceHadNoIdentifierIsNeverChecked)
{
    Device.Identifier.reset();
    EXPECT_EQ(Detect(), ETesterStatus::Unknown);
    EXPECT_THAT(Lines,
                ElementsAre("Info TesterDetection: Start detection",
                            StartsWith("Error DeviceUtils: Error with getting Advertising ID for Android: "),
                            "Verbose DeviceUtils: Advertising ID: ", "Error TesterDetection: Device id is null"));

    // The identifier appears later, but the first failure still counts: the second start sends no
    // request either. The status is not stored, so it cannot be what holds the check back.
    Device.Identifier = "late";
    EXPECT_EQ(Detect(), ETesterStatus::Unknown);
    EXPECT_TRUE(Http.Requests.empty());
    EXPECT_FALSE(Preferences.HasKey(STATUS_KEY));
}
}
}
