#pragma once

#include "modules/Analytics/Sdks/IFirebaseSdk.h"

#include <string>
#include <variant>
#include <vector>

namespace TamrelModules::inline Analytics::inline Firebase::inline Components
{
// The service has no bools, and takes them as these words.
inline std::string_view ToFirebaseText(bool value)
{
    return value ? "true" : "false";
}

// One parameter of an outgoing event.
struct Param
{
    std::string Name;
    std::variant<double, int, std::string> Value;
};

// An outgoing event. It owns its texts, so a copy can wait in a buffer.
class EventDataFirebase
{
public:
    void StartNew(std::string name) { SetData(std::move(name), {}); }
    void SetData(std::string name, std::vector<Param> args);

    void AddParam(std::string name, std::string_view value) { _args.push_back({std::move(name), std::string(value)}); }
    void AddParam(std::string name, double value) { _args.push_back({std::move(name), value}); }
    void AddParam(std::string name, int value) { _args.push_back({std::move(name), value}); }
    void AddParam(std::string name, bool value) { AddParam(std::move(name), ToFirebaseText(value)); }

    // A literal would otherwise be taken for a bool.
    void AddParam(std::string name, const char* value) { AddParam(std::move(name), std::string_view(value)); }

    void ReportEvent(IFirebaseSdk& sdk) const;

    const std::string& Name() const { return _name; }

private:
    std::string _name;
    std::vector<Param> _args;
};
}
