#include "modules/TesterDetection/TesterDetector.h"

#include "engine/core/EnumName.h"
#include "engine/storage/Preferences.h"
#include "modules/Common/Logs/ModulesLogger.h"
#include "modules/Common/Utils/DeviceUtils.h"
#include "modules/Common/Web/HttpClientProvider.h"

#include <fmt/format.h>
#include <openssl/sha.h>

#include <array>

namespace TamrelModules::inline TesterDetection
{
namespace
{
constexpr int STORED_UNKNOWN = -1;
constexpr int STORED_USER = 0;
constexpr int STORED_TESTER = 1;

ETesterStatus FromStored(int stored)
{
    if (stored == STORED_TESTER)
        return ETesterStatus::Tester;
    return stored == STORED_USER ? ETesterStatus::User : ETesterStatus::Unknown;
}

int ToStored(ETesterStatus status)
{
    if (status == ETesterStatus::Tester)
        return STORED_TESTER;
    return status == ETesterStatus::User ? STORED_USER : STORED_UNKNOWN;
}

ETesterStatus FromResponse(const WebProviderResponse& response)
{
    if (!response.IsSuccessful)
        return ETesterStatus::Unknown;
    return response.Message == "1" ? ETesterStatus::Tester : ETesterStatus::User;
}
}

TesterDetector::TesterDetector(DetectionEnvironment environment)
    : _environment(std::move(environment)), _progressFiller(_environment.Scheduler)
{
}

void TesterDetector::BeginDetection(bool isTester, float timeoutSec)
{
    _timeout = timeoutSec;
    ModulesLogger::Info(ELogTag::TesterDetection, "Start detection");
    if (!isTester)
        return _taskRetrieveTester.Start(RetrieveTester());

    _status = ETesterStatus::Tester;
    ModulesLogger::Info(ELogTag::TesterDetection, "Tester forced");
}

Engine::Task<> TesterDetector::WaitDetectionEndAsync(ProgressCallback cbProgress)
{
    _progressFiller.StartFillCbProgressAsync(cbProgress, _timeout);
    co_await _taskRetrieveTester.Wait();
    _progressFiller.Stop();
}

std::string TesterDetector::GetSHA256(std::string_view str)
{
    std::array<unsigned char, SHA256_DIGEST_LENGTH> digest{};
    SHA256(reinterpret_cast<const unsigned char*>(str.data()), str.size(), digest.data());
    return fmt::format("{:02X}", fmt::join(digest, ""));
}

std::string TesterDetector::URL() const
{
    return MakeUrl(_environment.Endpoint, "/check_tester");
}

Engine::Task<> TesterDetector::RetrieveTester()
{
    _status = FromStored(_environment.Preferences.GetInt(PLAYER_PREFS_TESTER_KEY, STORED_UNKNOWN));
    if (_status != ETesterStatus::Unknown)
        co_return ModulesLogger::Info(ELogTag::TesterDetection, "Restored " + Engine::EnumName(_status));

    const std::string id = DeviceUtils::GetAdvertisementID(_environment.Device, _environment.Preferences);
    if (id.empty())
        co_return ModulesLogger::Error(ELogTag::TesterDetection, "Device id is null");

    const HttpClientProvider webProvider(_environment.Http, _environment.Scheduler, _timeout);
    const FormData form{{"hash256", GetSHA256(id)}};
    Engine::Task<WebProviderResponse> request = webProvider.Post(URL(), form);
    _status = FromResponse(co_await request);

    ModulesLogger::Info(ELogTag::TesterDetection, "Status: " + Engine::EnumName(_status));
    _environment.Preferences.SetInt(PLAYER_PREFS_TESTER_KEY, ToStored(_status));
}
}
