#include "host/launch/data_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <filesystem>
#include <system_error>

namespace host {

DataLock::DataLock(const std::string& folder) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    // Closed on exec, or a browser started for a link would hold the lock after the game has gone.
    if (!error && access(folder.c_str(), W_OK) == 0)
        file = open((folder + "/lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (file < 0) {
        throw std::system_error(error ? error : std::error_code(errno, std::generic_category()),
                                "cannot write to the data folder " + folder);
    }
    // A file system that has no locks at all is no reason not to play.
    if (flock(file, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        close(file);
        throw std::runtime_error("the game is already running on the data folder " + folder);
    }
}

DataLock::~DataLock() {
    close(file);
}

}  // namespace host
