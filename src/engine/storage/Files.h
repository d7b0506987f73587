#pragma once

#include <cstddef>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <system_error>

// Whole-file operations. A failure of the disk is a std::system_error that names the path.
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

// A failed append, and how many of its bytes the file kept.
class AppendError : public std::system_error
{
public:
    AppendError(const std::system_error& error, std::size_t kept) : system_error(error), _kept(kept) {}

    std::size_t Kept() const { return _kept; }

private:
    std::size_t _kept;
};

// Creates the file when it is missing. A write that fails part way, on a full disk say, is cut off the file again, so
// that it keeps all the bytes or none; only when even that fails does AppendError count some as kept.
void AppendToFile(const std::string& path, std::string_view bytes);

// The first of "<path>.unreadable", "<path>.unreadable.2" and so on that is free, or that the caller may use again.
std::string FindUnreadableName(const std::string& path,
                               const std::function<bool(const std::string& name)>& mayReuse = {});

// Thrown when the new bytes are in place, and only the folder that holds them could not be synced.
class FolderNotSyncedError : public std::runtime_error
{
public:
    using runtime_error::runtime_error;
};

// Whatever fails, and whenever the process dies, the path holds either all the old bytes or all the new ones.
// No failure loses the old bytes: when only the folder cannot be synced, the new ones are in place but not sure to
// outlast a power cut, and the old ones stay beside them as "<path>.old" until the next write.
void ReplaceFile(const std::string& path, std::string_view bytes, FileSteps& steps);
void ReplaceFile(const std::string& path, std::string_view bytes);
}
