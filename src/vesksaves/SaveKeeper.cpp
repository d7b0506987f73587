/*
 * Sets unreadable files aside before a save can replace them. Keep tries this at load time and
 * leaves the path marked if it fails; MakeReplaceable, called before a write, tries again for a
 * marked path, and its exception stops the write.
 */
#include "vesksaves/SaveKeeper.h"

#include "engine/storage/Files.h"
#include "vesksaves/SaveFormat.h"
#include "vesksaves/VeskSavesHelper.h"

#include <optional>
#include <system_error>

namespace VeskSaves
{
namespace
{
std::optional<std::string> TryRead(const std::string& path)
{
    try
    {
        return Engine::ReadFile(path, MAX_SAVE_SIZE);
    }
    catch (const std::system_error&)
    {
        return std::nullopt;
    }
}

// The first name beside the path that is free, or that already holds these bytes.
std::string FindAsidePath(const std::string& path, const std::optional<std::string>& bytes)
{
    // Without bytes no taken name can match, so the search settles on a free one.
    return Engine::FindUnreadableName(path, [&](const std::string& aside) { return bytes && TryRead(aside) == bytes; });
}
}

void SaveKeeper::Keep(const std::string& path)
{
    // Marked before the attempt, so that a failure at any point leaves the path marked for
    // MakeReplaceable.
    _notKeptYet.insert(path);
    try
    {
        CopyAside(path, Engine::ReadFile(path, MAX_SAVE_SIZE));
        _notKeptYet.erase(path);
    }
    catch (const std::exception& error)
    {
        _report("keep aside; put off until the next save: " + std::string(error.what()));
    }
}

void SaveKeeper::MakeReplaceable(const std::string& path)
{
    if (!_notKeptYet.contains(path))
        return;

    // A copy is better than a move: should the save then fail, the next start still finds the file.
    if (const std::optional<std::string> bytes = TryRead(path))
        CopyAside(path, *bytes);
    else if (VeskSavesHelper::IsPresent(path))
        MoveAside(path);
    // Reached also when the file is gone and nothing is left to lose. An exception above skips
    // this and keeps the mark.
    _notKeptYet.erase(path);
}

void SaveKeeper::CopyAside(const std::string& path, const std::string& bytes)
{
    const std::string aside = FindAsidePath(path, bytes);
    // A file already there holds the same bytes, so a bad file that is met at several starts is
    // copied once.
    if (!VeskSavesHelper::IsPresent(aside))
        Engine::ReplaceFile(aside, bytes, _steps);
    _report("keep aside; copied to " + aside);
}

void SaveKeeper::MoveAside(const std::string& path)
{
    const std::string aside = FindAsidePath(path, std::nullopt);
    _steps.Rename(path, aside);
    _report("keep aside; moved to " + aside);
}
}
