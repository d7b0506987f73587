#pragma once

#include "modules/Analytics/Sdks/IFirebaseSdk.h"

#include <string>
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
    enum class EParamType
    {
        Double,
        Int,
        String,
    };

    void Set(std::string name, std::string_view value);
    void Set(std::string name, double value);
    void Set(std::string name, int value);

    std::string Name;

    // Only the value of this type is meaningful.
    EParamType Type = EParamType::Double;
    double DoubleValue = 0;
    int IntValue = 0;
    std::string StringValue;
};

// An outgoing event. It owns its texts, so a copy can wait in a buffer.
class EventDataFirebase
{
public:
    void StartNew(std::string name) { SetData(std::move(name), {}, 0); }

    // Keeps the first argsCount of the arguments.
    void SetData(std::string name, std::vector<Param> args, std::size_t argsCount);

    void AddParam(std::string name, std::string_view value) { _args.emplace_back().Set(std::move(name), value); }
    void AddParam(std::string name, double value) { _args.emplace_back().Set(std::move(name), value); }
    void AddParam(std::string name, int value) { _args.emplace_back().Set(std::move(name), value); }
    void AddParam(std::string name, bool value) { AddParam(std::move(name), ToFirebaseText(value)); }

    // A literal would otherwise be taken for a bool.
    void AddParam(std::string name, const char* value) { AddParam(std::move(name), std::string_view(value)); }

    void ReportEvent(IFirebaseSdk& sdk) const;

    EventDataFirebase GetCopy() const { return *this; }
    const std::string& Name() const { return _name; }

private:
    std::string _name;
    std::vector<Param> _args;
};
}
