#pragma once

#include "modules/Common/DetectionEnvironment.h"
#include "modules/Common/Progress/ProgressFiller.h"
#include "modules/Common/Utils/BackgroundTask.h"

#include <locale>
#include <optional>
#include <string>

namespace TamrelModules::inline Cultures
{
// Decides the player's country and language once per start, and fixes how the process writes numbers.
class CulturesManager
{
public:
    static constexpr const char* PP_COUNTRY_KEY = "tamrel_modules_country";
    static constexpr const char* PP_CURRENT_LANG_KEY = "tamrel_modules_current_language";
    static constexpr const char* PP_IS_LANG_FORCED = "tamrel_modules_is_lang_forced";

    explicit CulturesManager(DetectionEnvironment environment);

    void BeginDetection(float timeoutSec);
    Engine::Task<> WaitDetectionEndAsync(ProgressCallback cbProgress = {});

    void ForceLang(const std::string& lang);
    bool IsLangForced() const;

    // Lower-case two-letter codes; empty until the detection has ended.
    const std::string& Lang() const { return _lang; }
    const std::string& Country() const { return _country; }

    const std::locale& Culture() const { return std::locale::classic(); }

private:
    std::string URL() const;
    void RestoreCountry();
    void AcceptCountry(const std::optional<std::string>& retrieved);
    void ChooseLang();

    DetectionEnvironment _environment;
    std::string _lang;
    std::string _country;
    std::string _sysLang;
    std::string _sysCountry;
    ProgressFiller _progressFiller;
    float _timeout = 0;
    BackgroundTask<std::optional<std::string>> _taskRetrieveCountry;
};
}
