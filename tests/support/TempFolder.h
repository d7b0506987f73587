#pragma once

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>

namespace Testing
{
// A new empty folder that is removed, with all that it holds, when the object goes.
class TempFolder
{
public:
    TempFolder() : _path(std::filesystem::temp_directory_path() / "spanner-test-XXXXXX")
    {
        if (mkdtemp(_path.data()) == nullptr)
            throw std::runtime_error("cannot create " + _path);
    }

    TempFolder(const TempFolder&) = delete;

    ~TempFolder()
    {
        std::error_code ignored;
        std::filesystem::remove_all(_path, ignored);
    }

    const std::string& Path() const { return _path; }
    std::string operator/(const std::string& name) const { return _path + '/' + name; }

private:
    std::string _path;
};
}
