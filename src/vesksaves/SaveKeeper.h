#pragma once

#include <functional>
#include <set>
#include <string>

namespace Engine
{
class FileSteps;
}

namespace VeskSaves
{
// Sees to it that a file which did not load as it stood outlives the next save, as "<name>.unreadable",
// "<name>.unreadable.2" and so on. A kept file is never overwritten.
class SaveKeeper
{
public:
    using Report = std::function<void(const std::string&)>;

    SaveKeeper(Engine::FileSteps& steps, Report report) : _steps(steps), _report(std::move(report)) {}

    // Copies the file aside and leaves it in place, where a later start may yet read it. A failure is reported, and
    // made up for by MakeReplaceable.
    void Keep(const std::string& path);

    // Throws while the path holds the only copy of a file that has to be kept.
    void MakeReplaceable(const std::string& path);

private:
    void CopyAside(const std::string& path, const std::string& bytes);
    void MoveAside(const std::string& path);

    Engine::FileSteps& _steps;
    Report _report;
    std::set<std::string> _notKeptYet;
};
}
