/*
 * Answers the engine's questions about its device from what Linux offers: locale variables, file
 * times, free space and a small file in the data folder. Language and Region cut their halves from
 * the same locale name and share one check with a fallback. Links and shared files both end at the
 * system's opener.
 */
#include "desktop/services/DesktopDevice.h"

#include "desktop/services/SystemOpener.h"
#include "desktop/services/Uuid.h"
#include "engine/storage/Files.h"
#include "veskdebugconsole/Console/SharePlugin.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <locale>
#include <stdexcept>
#include <string_view>
#include <system_error>

namespace Desktop
{
namespace
{
constexpr const char* ADVERTISING_ID_FILE = "advertising_id.txt";

// "pt_BR" of "pt_BR.UTF-8@euro", from the first variable that is set.
std::string_view LocaleName()
{
    // This is the usual precedence of the variables. One that is set but empty counts as unset.
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"})
    {
        const char* value = std::getenv(variable);
        // The view points into the environment itself, so use it before anything changes the
        // variables.
        if (const std::string_view name = value ? value : ""; !name.empty())
            return name.substr(0, name.find_first_of(".@"));
    }
    return {};
}

// Accepts exactly two ASCII letters and lowers them: "BR" gives "br", while "C" or an empty text
// gives the fallback. The classic locale keeps this independent of the program's global one.
std::string CodeOr(std::string_view text, const char* fallback)
{
    const std::locale& ascii = std::locale::classic();
    if (text.size() != 2 || !std::isalpha(text[0], ascii) || !std::isalpha(text[1], ascii))
        return fallback;
    return {std::tolower(text[0], ascii), std::tolower(text[1], ascii)};
}

// Not every file system knows when a file was made.
Engine::PackageTimes ReadFileTimes(const std::string& path)
{
    // The word struct is needed because a function has the same name.
    struct statx status = {};
    if (statx(AT_FDCWD, path.c_str(), 0, STATX_BTIME | STATX_MTIME, &status) != 0)
        throw std::system_error(errno, std::generic_category(), "cannot read the times of " + path);

    // The mask tells which fields were really filled in. Without a birth time, the last change
    // stands in for it.
    const statx_timestamp& made = status.stx_mask & STATX_BTIME ? status.stx_btime : status.stx_mtime;
    return {std::chrono::system_clock::from_time_t(made.tv_sec),
            std::chrono::system_clock::from_time_t(status.stx_mtime.tv_sec)};
}
}

std::string DesktopDevice::Language() const
{
    const std::string_view name = LocaleName();
    // A name without "_" is taken whole.
    return CodeOr(name.substr(0, name.find('_')), "en");
}

std::string DesktopDevice::Region() const
{
    const std::string_view name = LocaleName();
    const auto separator = name.find('_');
    // Falls back separately from the language, so "de" alone gives "de" and "us".
    return CodeOr(separator == std::string_view::npos ? "" : name.substr(separator + 1), "us");
}

std::string DesktopDevice::AdvertisingId()
{
    const std::string path = _dataFolder + '/' + ADVERTISING_ID_FILE;
    // The id is written only when the file is missing, so it stays the same between runs until
    // that file is deleted.
    if (!std::filesystem::exists(path))
        Engine::ReplaceFile(path, NewUuid());
    return Engine::ReadFile(path, UUID_LENGTH);
}

Engine::PackageTimes DesktopDevice::GetPackageTimes() const
{
    // The link leads to the running program's own file, whose last change counts as the update.
    const auto built = ReadFileTimes("/proc/self/exe").LastUpdate;
    // The minimum keeps the first install from falling after the update. A folder made on day 1
    // and a program built on day 5 give 1 and 5; a program from day 1 and a folder from day 3 give
    // 1 and 1.
    return {std::min(built, ReadFileTimes(_dataFolder).FirstInstall), built};
}

std::uint64_t DesktopDevice::FreeBytes(const std::string& folder) const
{
    // Counts what an ordinary user may still fill, which can be less than all the free space. It
    // throws if the folder cannot be queried.
    return std::filesystem::space(folder).available;
}

void DesktopDevice::OpenLink(const std::string& link)
{
    OpenWithSystem(link);
}

void DesktopDevice::CallPlugin(const Engine::PluginCall& call)
{
    namespace SharePlugin = VeskDebugConsole::SharePlugin;
    if (call.ClassName != SharePlugin::CLASS_NAME || call.MethodName != SharePlugin::METHOD_NAME)
        throw std::invalid_argument("the desktop has no plug-in method " + call.ClassName + '.' + call.MethodName);
    // A call without arguments throws here.
    OpenWithSystem(call.Arguments.at(0));
}
}
