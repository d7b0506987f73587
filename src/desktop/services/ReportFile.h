#pragma once

#include <nlohmann/json_fwd.hpp>

#include <string>
#include <string_view>

namespace Desktop
{
// Takes what a phone would send to its services: one JSON line for each call, in the data folder.
class ReportFile
{
public:
    static constexpr const char* FILE_NAME = "reports.jsonl";

    explicit ReportFile(const std::string& dataFolder) : _path(dataFolder + '/' + FILE_NAME) {}

    // A line that cannot be written is dropped.
    void Append(std::string_view service, std::string_view call) const;
    void Append(std::string_view service, std::string_view call, const nlohmann::ordered_json& arguments) const;

private:
    std::string _path;
};
}
