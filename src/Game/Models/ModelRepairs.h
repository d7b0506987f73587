#pragma once

#include <string>
#include <vector>

namespace Game::inline Models
{
// Brings the numbers of a loaded save into range, and keeps a line for every change made to the save.
class ModelRepairs
{
public:
    // Far beyond what play reaches, and far enough below the limit of int for counting to go on.
    static constexpr int MAX_COUNTER = 1'000'000'000;

    void Note(std::string line) { _lines.push_back(std::move(line)); }

    // For int and float.
    template <typename T>
    void Set(T& value, T mended, const std::string& name);

    template <typename T>
    void Clamp(T& value, T min, T max, const std::string& name);

    // Traits and earlier tunings stretch a countdown, so only one that is far too long is cut to its usual length.
    void ClampTimer(float& secs, float usualSecs, const std::string& name);

    const std::vector<std::string>& Lines() const { return _lines; }

private:
    std::vector<std::string> _lines;
};

// Whether a text out of a save is short, printable ASCII, and so fit for a log line or a report.
bool IsPlainText(const std::string& text);

// An id out of a save, as a log line can show it.
std::string ShowId(const std::string& id);
}
