#include "modules/Cultures/CulturesManager.h"

#include "engine/platform/IDevice.h"
#include "engine/storage/Preferences.h"
#include "modules/Common/Logs/ModulesLogger.h"
#include "modules/Common/Web/HttpClientProvider.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace TamrelModules::inline Cultures
{
namespace
{
std::string ToLower(std::string text)
{
    for (char& c : text)
        c = std::tolower(c, std::locale::classic());
    return text;
}

bool IsCountryCode(const std::string& text)
{
    return text.size() == 2 &&
           std::ranges::all_of(text, [](char c) { return std::isalpha(c, std::locale::classic()); });
}

// What the game reads of the lookup's reply.
struct IpData
{
    std::string country;
};

// A body of any other shape leaves the country empty.
IpData ReadIpData(const std::string& body)
{
    const auto reply = nlohmann::json::parse(body, nullptr, false);
    const auto field = reply.find("country");
    return {field != reply.end() && field->is_string() ? field->get<std::string>() : ""};
}

Engine::Task<std::optional<std::string>> RetrieveCountry(Engine::Task<WebProviderResponse> request)
{
    const WebProviderResponse response = co_await request;
    if (!response.IsSuccessful)
        co_return std::nullopt;

    const IpData ipData = ReadIpData(response.Message);
    co_return IsCountryCode(ipData.country) ? std::optional(ipData.country) : std::nullopt;
}
}

CulturesManager::CulturesManager(DetectionEnvironment environment)
    : _environment(std::move(environment)), _sysLang(ToLower(_environment.Device.Language())),
      _sysCountry(ToLower(_environment.Device.Region())), _progressFiller(_environment.Scheduler)
{
    std::locale::global(Culture());
}

void CulturesManager::BeginDetection(float timeoutSec)
{
    _timeout = timeoutSec;
    const HttpClientProvider webProvider(_environment.Http, _environment.Scheduler, timeoutSec);
    _taskRetrieveCountry.Start(RetrieveCountry(webProvider.Get(URL())));
}

Engine::Task<> CulturesManager::WaitDetectionEndAsync(ProgressCallback cbProgress)
{
    _progressFiller.StartFillCbProgressAsync(cbProgress, _timeout);
    if (_environment.Preferences.HasKey(PP_COUNTRY_KEY))
        RestoreCountry();
    else
        AcceptCountry(co_await _taskRetrieveCountry.Wait());

    ChooseLang();
    ModulesLogger::Info(ELogTag::Cultures, "Country: " + _country + ", Lang: " + _lang);
    _progressFiller.Stop();
}

void CulturesManager::ForceLang(const std::string& lang)
{
    _lang = lang;
    _environment.Preferences.SetInt(PP_IS_LANG_FORCED, 1);
    _environment.Preferences.SetString(PP_CURRENT_LANG_KEY, lang);
}

bool CulturesManager::IsLangForced() const
{
    return _environment.Preferences.GetInt(PP_IS_LANG_FORCED) == 1;
}

std::string CulturesManager::URL() const
{
    return MakeUrl(_environment.Endpoint, "/v1/ip/country.json");
}

void CulturesManager::RestoreCountry()
{
    _country = _environment.Preferences.GetString(PP_COUNTRY_KEY);
    ModulesLogger::Verbose(ELogTag::Cultures, "Get country from player prefs");
}

void CulturesManager::AcceptCountry(const std::optional<std::string>& retrieved)
{
    // The device's region is not stored, so that the next start asks the service again.
    _country = retrieved ? ToLower(*retrieved) : _sysCountry;
    if (retrieved)
        _environment.Preferences.SetString(PP_COUNTRY_KEY, _country);
    else
        ModulesLogger::Warning(ELogTag::Cultures, "Retrieved country info from service is null, use system instead");
}

void CulturesManager::ChooseLang()
{
    if (!IsLangForced())
        _environment.Preferences.SetString(PP_CURRENT_LANG_KEY, _sysLang);
    _lang = _environment.Preferences.GetString(PP_CURRENT_LANG_KEY);
}
}
