#pragma once

#include <cstdlib>
#include <optional>
#include <string>

namespace Testing
{
// Sets an environment variable, or unsets it for null, and puts the old value back when it goes.
class ScopedVariable
{
public:
    ScopedVariable(const char* name, const char* value) : _name(name)
    {
        if (const char* old = std::getenv(name))
            _old = old;
        Set(value);
    }

    ScopedVariable(const ScopedVariable&) = delete;
    ~ScopedVariable() { Set(_old ? _old->c_str() : nullptr); }

private:
    void Set(const char* value) const { value ? setenv(_name, value, 1) : unsetenv(_name); }

    const char* _name;
    std::optional<std::string> _old;
};
}
