/*
 * Turns each reported call into one JSON object with a UTC time and appends it to the file as a
 * line.
 */
#include "desktop/services/ReportFile.h"

#include "engine/storage/Files.h"

#include <fmt/chrono.h>
#include <nlohmann/json.hpp>

#include <system_error>

namespace Desktop
{
void ReportFile::Append(std::string_view service, std::string_view call) const
{
    Append(service, call, nlohmann::ordered_json::object());
}

void ReportFile::Append(std::string_view service, std::string_view call, const nlohmann::ordered_json& arguments) const
{
    const std::string time = fmt::format("{:%FT%TZ}", fmt::gmtime(std::chrono::system_clock::now()));
    nlohmann::ordered_json line{{"time", time}, {"service", service}, {"call", call}};
    // Adds the arguments after the fixed fields. One named "time", "service" or "call" would
    // replace that field.
    line.update(arguments);
    try
    {
        // Invalid UTF-8 is replaced, since by default dump would throw a type_error, which the
        // handler below does not catch.
        Engine::AppendToFile(_path, line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) + '\n');
    }
    catch (const std::system_error&)
    {
        // Not even logged: an error in the log is itself reported here.
    }
}
}
