/*
 * Reads and writes whole files and reports failure in the result. Write fills a draft beside the
 * target and renames it into place, so the old contents stay until the new ones are complete.
 */
#include "engine/base/files.h"

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>

namespace engine::files {
namespace fs = std::filesystem;

bool Exists(const std::string& path) {
    std::error_code error;
    return fs::exists(path, error);
}

std::optional<std::string> Read(const std::string& path) {
    std::error_code error;
    const auto size = fs::file_size(path, error);
    if (error) return std::nullopt;
    std::string bytes(size, '\0');
    if (!std::ifstream(path, std::ios::binary).read(bytes.data(), std::ssize(bytes))) return std::nullopt;
    return bytes;
}

bool Write(const std::string& path, std::string_view bytes) {
    std::error_code error;
    // The error is ignored: a bare file name has an empty parent, and if a directory really is
    // missing, fopen fails.
    fs::create_directories(fs::path(path).parent_path(), error);
    const std::string draft = path + ".tmp";
    std::FILE* file = std::fopen(draft.c_str(), "wb");
    if (!file) return false;
    // fwrite returns 0 for an item of size 0, hence the case for empty.
    bool written = bytes.empty() || std::fwrite(bytes.data(), bytes.size(), 1, file) == 1;
    // The data must be on disk before the rename, or a power cut could leave the name on an
    // incomplete file.
    written = written && std::fflush(file) == 0 && fdatasync(fileno(file)) == 0;
    // fclose stands first so that it runs even after a failed write.
    written = std::fclose(file) == 0 && written;
    if (written && std::rename(draft.c_str(), path.c_str()) == 0) return true;
    Remove(draft);
    return false;
}

bool Remove(const std::string& path) {
    std::error_code error;
    return fs::remove(path, error);
}

bool SetAside(const std::string& path) {
    std::string aside = path + ".damaged";
    for (int n = 2; Exists(aside); ++n) aside = path + ".damaged-" + std::to_string(n);
    return std::rename(path.c_str(), aside.c_str()) == 0;
}

}  // namespace engine::files
