#include "modules/Analytics/AnalyticsEventDto.h"

#include <stdexcept>

namespace TamrelModules::inline Analytics
{
namespace
{
std::uint32_t HashOf(AnalyticsValue value)
{
    if (const auto* text = std::get_if<std::string_view>(&value); text && text->empty())
        return 1;
    return std::visit([](auto held) { return static_cast<std::uint32_t>(std::hash<decltype(held)>()(held)); }, value);
}
}

void AnalyticsEventDto::StartNew(std::string_view name)
{
    _name = name;
    _paramsCount = _persistentParamsCount;
}

void AnalyticsEventDto::AddParam(std::string_view name, AnalyticsValue value)
{
    ParamsNames[_paramsCount] = name;
    ParamsTypes[_paramsCount] = static_cast<EParamType>(value.index());
    switch (ParamsTypes[_paramsCount])
    {
    case EParamType::Int:
        ParamsInts[_paramsCount] = std::get<int>(value);
        break;
    case EParamType::Float:
        ParamsFloats[_paramsCount] = std::get<float>(value);
        break;
    case EParamType::Bool:
        ParamsBools[_paramsCount] = std::get<bool>(value);
        break;
    case EParamType::String:
        ParamsStrings[_paramsCount] = std::get<std::string_view>(value);
        break;
    }

    if (++_paramsCount == ParamsNames.size())
        Resize(2 * _paramsCount);
}

AnalyticsValue AnalyticsEventDto::ParamValue(std::size_t index) const
{
    switch (ParamsTypes.at(index))
    {
    case EParamType::Int:
        return ParamsInts[index];
    case EParamType::Float:
        return ParamsFloats[index];
    case EParamType::Bool:
        return ParamsBools[index];
    case EParamType::String:
        return ParamsStrings[index];
    }
    throw std::out_of_range("the parameter " + ParamsNames[index] + " is of no known type");
}

std::uint32_t AnalyticsEventDto::GetHash() const
{
    constexpr std::uint32_t SEED = 84696351;
    constexpr std::uint32_t PRIME = 16777619;

    std::uint32_t hash = ((SEED ^ HashOf(_name)) * PRIME) ^ static_cast<std::uint32_t>(_paramsCount);
    for (std::size_t i = 0; i < _paramsCount; ++i)
        hash = (hash * PRIME) ^ HashOf(ParamValue(i));
    return hash;
}

void AnalyticsEventDto::Resize(std::size_t length)
{
    ParamsNames.resize(length);
    ParamsTypes.resize(length);
    ParamsInts.resize(length);
    ParamsFloats.resize(length);
    ParamsBools.resize(length);
    ParamsStrings.resize(length);
}
}
