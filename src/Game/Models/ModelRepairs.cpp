/*
 * Changes a value and logs the change in one step, so that the log matches what was done to the
 * save. Clamp and ClampTimer only work out the new value and pass it to Set.
 */
#include "Game/Models/ModelRepairs.h"

#include <fmt/core.h>

#include <algorithm>

namespace Game::inline Models
{
template <typename T>
void ModelRepairs::Set(T& value, T mended, const std::string& name)
{
    if (value == mended)
        return;
    // Noted before the assignment, while the old value can still be printed.
    Note(fmt::format("{}: {} -> {}", name, value, mended));
    value = mended;
}

template <typename T>
void ModelRepairs::Clamp(T& value, T min, T max, const std::string& name)
{
    Set(value, std::clamp(value, min, max), name);
}

// The template bodies are in this file, so another value type needs its own lines here to link.
template void ModelRepairs::Set(int&, int, const std::string&);
template void ModelRepairs::Set(float&, float, const std::string&);
template void ModelRepairs::Clamp(int&, int, int, const std::string&);
template void ModelRepairs::Clamp(float&, float, float, const std::string&);

void ModelRepairs::ClampTimer(float& secs, float usualSecs, const std::string& name)
{
    constexpr float SLACK_SECS = 3600;
    // With a usual 600 seconds, 4200 stays, 4201 becomes 600 and -5 becomes 0.
    Set(secs, secs > usualSecs + SLACK_SECS ? usualSecs : std::max(secs, 0.0f), name);
}

bool IsPlainText(const std::string& text)
{
    constexpr std::size_t MAX_LENGTH = 64;
    return text.size() <= MAX_LENGTH && std::ranges::all_of(text, [](char each) { return each >= ' ' && each <= '~'; });
}

std::string ShowId(const std::string& id)
{
    return IsPlainText(id) ? '"' + id + '"' : "a garbled id";
}
}
