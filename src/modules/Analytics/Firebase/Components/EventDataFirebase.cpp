#include "modules/Analytics/Firebase/Components/EventDataFirebase.h"

#include <stdexcept>
#include <utility>

namespace TamrelModules::inline Analytics::inline Firebase::inline Components
{
namespace
{
FirebaseParameter ToSdkParameter(const Param& param)
{
    switch (param.Type)
    {
    case Param::EParamType::Double:
        return {param.Name, param.DoubleValue};
    case Param::EParamType::Int:
        return {param.Name, std::int64_t{param.IntValue}};
    case Param::EParamType::String:
        return {param.Name, param.StringValue};
    }
    throw std::out_of_range("the parameter " + param.Name + " is of no known type");
}
}

void Param::Set(std::string name, std::string_view value)
{
    *this = {.Name = std::move(name), .Type = EParamType::String, .StringValue = std::string(value)};
}

void Param::Set(std::string name, double value)
{
    *this = {.Name = std::move(name), .Type = EParamType::Double, .DoubleValue = value};
}

void Param::Set(std::string name, int value)
{
    *this = {.Name = std::move(name), .Type = EParamType::Int, .IntValue = value};
}

void EventDataFirebase::SetData(std::string name, std::vector<Param> args, std::size_t argsCount)
{
    if (argsCount > args.size())
        throw std::out_of_range("argsCount");

    _name = std::move(name);
    _args = std::move(args);
    _args.resize(argsCount);
}

void EventDataFirebase::ReportEvent(IFirebaseSdk& sdk) const
{
    std::vector<FirebaseParameter> parameters;
    for (const Param& param : _args)
        parameters.push_back(ToSdkParameter(param));
    sdk.LogEvent(_name, parameters);
}
}
