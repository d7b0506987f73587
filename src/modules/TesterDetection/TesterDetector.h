#pragma once

#include "modules/Common/DetectionEnvironment.h"
#include "modules/Common/Progress/ProgressFiller.h"
#include "modules/Common/Utils/BackgroundTask.h"

#include <boost/describe/enum.hpp>

#include <string>
#include <string_view>

namespace TamrelModules::inline TesterDetection
{
enum class ETesterStatus
{
    Unknown,
    Tester,
    User,
};
BOOST_DESCRIBE_ENUM(ETesterStatus, Unknown, Tester, User)

// Tells whether the device is a tester's. The service is asked at each start until it has answered once.
class TesterDetector
{
public:
    static constexpr const char* PLAYER_PREFS_TESTER_KEY = "tamrel_modules_tester_detector_is_tester";

    explicit TesterDetector(DetectionEnvironment environment);

    void BeginDetection(bool isTester, float timeoutSec);
    Engine::Task<> WaitDetectionEndAsync(ProgressCallback cbProgress = {});

    ETesterStatus Status() const { return _status; }

    // In upper-case hexadecimal digits.
    static std::string GetSHA256(std::string_view str);

private:
    std::string URL() const;
    Engine::Task<> RetrieveTester();

    DetectionEnvironment _environment;
    ETesterStatus _status = ETesterStatus::Unknown;
    ProgressFiller _progressFiller;
    float _timeout = 0;
    BackgroundTask<> _taskRetrieveTester;
};
}
