/*
 * Loads a JSON object of integers and strings once, on construction, answers reads from memory,
 * and writes the whole map back whenever a value changes. An error while loading leaves the map
 * empty and marks the file as damaged, and storing then moves that file aside before it writes a
 * new one. An error while storing is logged, and the value stays in memory until a later Set tries
 * again.
 */
#include "engine/storage/Preferences.h"

#include "engine/core/Log.h"
#include "engine/storage/Files.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <system_error>

namespace Engine
{
namespace
{
constexpr std::size_t MAX_FILE_SIZE = 1 << 20;

bool IsInt(const nlohmann::json& value)
{
    // get<int> narrows without a check, so a number too large for an int comes back different:
    // 4294967297 becomes 1, which is not equal to the double.
    return value.is_number_integer() && value.get<double>() == value.get<int>();
}
}

Preferences::Preferences(std::string path, Log& log) : _path(std::move(path)), _log(log)
{
    try
    {
        Load();
    }
    catch (const std::exception& error)
    {
        // Load may have filled in some entries before it threw.
        _values.clear();
        _isDamaged = true;
        _log.Error("the preferences in " + _path + " are damaged and start empty: " + error.what());
    }
}

template <typename T>
T Preferences::Get(const std::string& key, const T& fallback) const
{
    const auto entry = _values.find(key);
    const T* value = entry == _values.end() ? nullptr : std::get_if<T>(&entry->second);
    return value ? *value : fallback;
}

int Preferences::GetInt(const std::string& key, int fallback) const
{
    return Get(key, fallback);
}

std::string Preferences::GetString(const std::string& key, const std::string& fallback) const
{
    return Get(key, fallback);
}

void Preferences::Set(const std::string& key, Value value)
{
    const auto entry = _values.find(key);
    // An equal value still goes on to Store when the last attempt failed.
    if (_isStored && entry != _values.end() && entry->second == value)
        return;

    _values[key] = std::move(value);
    try
    {
        Store();
        _isStored = true;
    }
    catch (const std::exception& error)
    {
        _isStored = false;
        _log.Error(std::string("the preferences were not stored: ") + error.what());
    }
}

void Preferences::Load()
{
    if (!std::filesystem::exists(_path))
        return;

    const auto json = nlohmann::json::parse(ReadFile(_path, MAX_FILE_SIZE));
    if (!json.is_object())
        throw std::runtime_error("not a JSON object");

    for (const auto& [key, value] : json.items())
    {
        if (IsInt(value))
            _values[key] = value.get<int>();
        else if (value.is_string())
            _values[key] = value.get<std::string>();
        else
            throw std::runtime_error(key + " is neither an integer nor a string");
    }
}

void Preferences::Store()
{
    if (_isDamaged)
    {
        const std::string aside = FindUnreadableName(_path);
        std::error_code error;
        std::filesystem::rename(_path, aside, error);
        if (error && error != std::errc::no_such_file_or_directory)
            throw std::system_error(error, "cannot keep the damaged " + _path + " aside");
        // Cleared before the write, so that a retry after a failed ReplaceFile moves nothing aside
        // again.
        _isDamaged = false;
        _log.Warning("the damaged preferences are kept as " + aside);
    }

    auto json = nlohmann::json::object();
    for (const auto& entry : _values)
        std::visit([&](const auto& value) { json[entry.first] = value; }, entry.second);
    // Bytes that are not valid UTF-8 become U+FFFD; the default handler would throw, and one bad
    // string would block every later store.
    ReplaceFile(_path, json.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + '\n');
}
}
