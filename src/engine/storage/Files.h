#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// Whole-file operations. Each failure is a std::system_error that names the path.
namespace Engine
{
// The steps of a safe write, apart so that a test can make any of them fail.
class FileSteps
{
public:
    virtual ~FileSteps() = default;

    virtual void Write(const std::string& path, std::string_view bytes);

    // Waits until the file or folder is on the disk.
    virtual void Sync(const std::string& path);

    virtual void Rename(const std::string& from, const std::string& to);
};

// Refuses anything but a regular file of at most maxSize bytes.
std::string ReadFile(const std::string& path, std::size_t maxSize);

// Creates the file when it is missing.
void AppendToFile(const std::string& path, std::string_view bytes);

// Whatever fails, and whenever the process dies, the path holds either all the old bytes or all the new ones.
// No failure loses the old bytes: when only the folder cannot be synced, the new ones are in place but not sure to
// outlast a power cut, and the old ones stay beside them as "<path>.old" until the next write.
void ReplaceFile(const std::string& path, std::string_view bytes, FileSteps& steps);
void ReplaceFile(const std::string& path, std::string_view bytes);
}
