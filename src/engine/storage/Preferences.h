#pragma once

#include <map>
#include <string>
#include <variant>

namespace Engine
{
class Log;

// Integers and strings by key, kept in a JSON file that every change replaces. Failures are logged, never thrown.
// A file that cannot be read is moved aside as "<path>.unreadable" before the first change replaces it.
class Preferences
{
public:
    Preferences(std::string path, Log& log);

    bool HasKey(const std::string& key) const { return _values.contains(key); }

    // A key that is missing, or holds the other kind of value, gives the fallback.
    int GetInt(const std::string& key, int fallback = 0) const;
    std::string GetString(const std::string& key, const std::string& fallback = {}) const;

    void SetInt(const std::string& key, int value) { Set(key, value); }
    void SetString(const std::string& key, std::string value) { Set(key, std::move(value)); }

private:
    using Value = std::variant<int, std::string>;

    template <typename T>
    T Get(const std::string& key, const T& fallback) const;
    void Set(const std::string& key, Value value);
    void Load();
    void Store();

    std::string _path;
    Log& _log;
    std::map<std::string, Value> _values;
    bool _isStored = true;
    bool _isDamaged = false;
};
}
