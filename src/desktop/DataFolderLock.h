#pragma once

#include <string>

namespace Desktop
{
// Makes the data folder this process's own. The system lifts the lock however the process ends.
class DataFolderLock
{
public:
    // Creates the folder. If it cannot be written or another copy holds it, throws and leaves the disk as it was.
    explicit DataFolderLock(const std::string& folder);

    DataFolderLock(const DataFolderLock&) = delete;
    ~DataFolderLock();

private:
    void Take(const std::string& folder);
    void Release();

    int _descriptor = -1;
};
}
