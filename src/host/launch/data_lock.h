#pragma once

#include <string>

namespace host {

// Keeps other copies of the game out of a data folder. The system lets go of it when the process ends, however it ends.
class DataLock {
public:
    // Makes the folder if need be. Throws std::runtime_error when it cannot be written or is taken.
    explicit DataLock(const std::string& folder);
    ~DataLock();
    DataLock(const DataLock&) = delete;
    DataLock& operator=(const DataLock&) = delete;

private:
    int file = -1;
};

}  // namespace host
