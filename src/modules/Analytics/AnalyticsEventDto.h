#pragma once

#include "modules/Analytics/AnalyticsValue.h"

#include <cstdint>
#include <string>
#include <vector>

namespace TamrelModules::inline Analytics
{
// An event's name and parameters, built in place. One record serves every event, so a warm one allocates nothing.
class AnalyticsEventDto
{
public:
    static constexpr std::size_t BASE_POOL_SIZE = 16;

    // In the order of AnalyticsValue's alternatives.
    enum class EParamType
    {
        Int,
        Float,
        Bool,
        String,
    };

    AnalyticsEventDto() { Resize(BASE_POOL_SIZE); }

    // Keeps the persistent parameters and drops the rest.
    void StartNew(std::string_view name);
    void AddParam(std::string_view name, AnalyticsValue value);
    void MakeCurrParamsPersistent() { _persistentParamsCount = _paramsCount; }

    const std::string& Name() const { return _name; }
    std::size_t ParamsCount() const { return _paramsCount; }
    AnalyticsValue ParamValue(std::size_t index) const;

    std::uint32_t GetHash() const;

    // All of one length, which is above the count. Of the four values, only that of the entry's type is meaningful.
    std::vector<std::string> ParamsNames;
    std::vector<EParamType> ParamsTypes;
    std::vector<int> ParamsInts;
    std::vector<float> ParamsFloats;
    std::vector<bool> ParamsBools;
    std::vector<std::string> ParamsStrings;

private:
    void Resize(std::size_t length);

    std::string _name;
    std::size_t _paramsCount = 0;
    std::size_t _persistentParamsCount = 0;
};
}
