/*
 * Reads, appends to and replaces files through POSIX calls, reporting failures as exceptions that
 * name the path. OpenFile owns a descriptor and carries on after partial reads and writes; the
 * functions below build on it. ReplaceFile prepares the new bytes beside the target and renames
 * them over it, so the target's name never leads to a half-written file. AppendToFile writes in
 * place instead, and tries to cut off what a failed write left behind.
 */
#include "engine/storage/Files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <system_error>

namespace Engine
{
namespace
{
[[noreturn]] void Fail(const std::string& action, const std::string& path, int error = errno)
{
    throw std::system_error(error, std::generic_category(), "cannot " + action + " " + path);
}

// A file descriptor that closes itself.
class OpenFile
{
public:
    // Without O_NONBLOCK, a pipe in the file's place would hang the open.
    OpenFile(const std::string& path, int flags)
        : _path(path), _fd(open(path.c_str(), flags | O_CLOEXEC | O_NONBLOCK, 0666))
    {
        // Throwing here means that the destructor does not run, so close never gets the invalid
        // descriptor.
        if (_fd < 0)
            Fail("open", path);
    }

    OpenFile(const OpenFile&) = delete;
    ~OpenFile() { close(_fd); }

    std::string Read(std::size_t maxSize) const
    {
        struct stat status = {};
        if (fstat(_fd, &status) != 0)
            Fail("read", _path);
        // The size below means something only for a regular file. A folder can be opened for
        // reading, so it is turned away here with its own error.
        if (!S_ISREG(status.st_mode))
            Fail("read", _path, S_ISDIR(status.st_mode) ? EISDIR : EINVAL);
        if (static_cast<std::size_t>(status.st_size) > maxSize)
            Fail("read", _path, EFBIG);

        std::string bytes(static_cast<std::size_t>(status.st_size), '\0');
        for (std::size_t done = 0; done < bytes.size();)
        {
            const ssize_t count = TEMP_FAILURE_RETRY(read(_fd, &bytes[done], bytes.size() - done));
            // Zero means that the file shrank after its size was taken. That is an error, since
            // the rest of the buffer would be zeros that were never in the file.
            if (count <= 0)
                Fail("read", _path, count == 0 ? EIO : errno);
            done += static_cast<std::size_t>(count);
        }
        return bytes;
    }

    void Write(std::string_view bytes) const
    {
        std::size_t written = 0;
        Write(bytes, written);
    }

    // Counts the bytes that are out, also when it throws.
    void Write(std::string_view bytes, std::size_t& written) const
    {
        for (written = 0; written < bytes.size();)
        {
            const ssize_t count = TEMP_FAILURE_RETRY(write(_fd, &bytes[written], bytes.size() - written));
            if (count < 0)
                Fail("write", _path);
            // One call may take only part: of 10 bytes it may write 4, and the next call then
            // starts at byte 4. If that one fails, the caller is left with a count of 4.
            written += static_cast<std::size_t>(count);
        }
    }

    off_t Size() const
    {
        struct stat status = {};
        if (fstat(_fd, &status) != 0)
            Fail("append to", _path);
        return status.st_size;
    }

    // Reports by its result instead of throwing, because it is called while another exception is
    // being handled.
    bool TryTruncate(off_t size) const { return TEMP_FAILURE_RETRY(ftruncate(_fd, size)) == 0; }

    void Sync() const
    {
        if (TEMP_FAILURE_RETRY(fsync(_fd)) != 0)
            Fail("sync", _path);
    }

private:
    std::string _path;
    int _fd;
};

// Gives a file a second name, or a copy where there are no hard links. A failure must not stand in the way of a write.
void TryDuplicate(const std::string& path, const std::string& duplicate)
{
    // A link cannot be made over an existing name, so an older duplicate has to go first.
    unlink(duplicate.c_str());
    if (std::error_code ignored; link(path.c_str(), duplicate.c_str()) != 0)
        std::filesystem::copy_file(path, duplicate, ignored);
}
}

void FileSteps::Write(const std::string& path, std::string_view bytes)
{
    OpenFile(path, O_WRONLY | O_CREAT | O_TRUNC).Write(bytes);
}

void FileSteps::Sync(const std::string& path)
{
    // Opened read-only, because ReplaceFile also passes a folder, which cannot be opened for
    // writing.
    OpenFile(path, O_RDONLY).Sync();
}

void FileSteps::Rename(const std::string& from, const std::string& to)
{
    if (std::rename(from.c_str(), to.c_str()) != 0)
        Fail("replace", to);
}

std::string ReadFile(const std::string& path, std::size_t maxSize)
{
    return OpenFile(path, O_RDONLY).Read(maxSize);
}

std::string FindUnreadableName(const std::string& path, const std::function<bool(const std::string& name)>& mayReuse)
{
    constexpr int MAX_COPIES = 100'000;
    for (int number = 1; number <= MAX_COPIES; ++number)
    {
        // For a file named a, this tries a.unreadable, then a.unreadable.2, a.unreadable.3 and so
        // on. The link itself is examined, not its target, so a dangling link counts as taken.
        const std::string name = path + ".unreadable" + (number == 1 ? "" : '.' + std::to_string(number));
        std::error_code ignored;
        if (std::filesystem::symlink_status(name, ignored).type() == std::filesystem::file_type::not_found ||
            (mayReuse && mayReuse(name)))
            return name;
    }
    // Every name looks taken in a folder that cannot be searched.
    throw std::runtime_error("no free name beside " + path);
}

void AppendToFile(const std::string& path, std::string_view bytes)
{
    std::size_t written = 0;
    try
    {
        const OpenFile file(path, O_WRONLY | O_CREAT | O_APPEND);
        // Taken before the write, as the length to go back to if it fails.
        const off_t size = file.Size();
        try
        {
            file.Write(bytes, written);
        }
        catch (const std::system_error&)
        {
            // After a successful cut the file is as it was, so the count goes back to 0. Otherwise
            // it tells the catcher how many stray bytes remain at the end.
            if (written > 0 && file.TryTruncate(size))
                written = 0;
            throw;
        }
    }
    catch (const std::system_error& error)
    {
        throw AppendError(error, written);
    }
}

void ReplaceFile(const std::string& path, std::string_view bytes, FileSteps& steps)
{
    const std::string temporary = path + ".tmp";
    const std::string old = path + ".old";
    try
    {
        // What a killed process left there may be another user's, and not writable.
        unlink(temporary.c_str());
        steps.Write(temporary, bytes);
        // The bytes must reach the disk before the rename does, or a crash could leave the
        // target's name on an empty or partial file.
        steps.Sync(temporary);
        // Keeps the former content under a second name past the rename, until the folder is
        // synced. On a first write there is nothing to duplicate, and that failure is ignored.
        TryDuplicate(path, old);
        steps.Rename(temporary, path);
    }
    catch (...)
    {
        unlink(temporary.c_str());
        unlink(old.c_str());
        throw;
    }

    // Should this fail, undoing the rename would throw away good bytes, and for good where folders never sync.
    try
    {
        // The rename is recorded in the folder, so that is synced too. The path is made absolute
        // because a bare file name has an empty parent.
        steps.Sync(std::filesystem::absolute(path).parent_path());
    }
    catch (const std::exception& error)
    {
        // The new bytes are already in place here, so this error has a type of its own. The old
        // copy is left where it is.
        throw FolderNotSyncedError(error.what());
    }
    unlink(old.c_str());
}

void ReplaceFile(const std::string& path, std::string_view bytes)
{
    FileSteps steps;
    ReplaceFile(path, bytes, steps);
}
}
