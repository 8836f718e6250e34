/*
 * Reads and writes whole files, lists folders in a stable order and hashes bytes. A failed read or
 * write throws an Error that names the path.
 */
#include "bake/base/files.h"

#include <glib.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <memory>
#include <sstream>

#include "bake/base/error.h"

namespace bake {

std::string ReadFile(const fs::path& file) {
    std::ifstream stream(file, std::ios::binary);
    if (!stream) throw Error("cannot read {}", file.string());
    std::ostringstream bytes;
    bytes << stream.rdbuf();
    return std::move(bytes).str();
}

void WriteFile(const fs::path& file, std::string_view bytes) {
    fs::create_directories(file.parent_path());
    // The mode 0666 leaves the final permissions of a new file to the umask.
    if (!g_file_set_contents_full(
            file.c_str(), bytes.data(), static_cast<gssize>(bytes.size()),
            static_cast<GFileSetContentsFlags>(G_FILE_SET_CONTENTS_CONSISTENT | G_FILE_SET_CONTENTS_ONLY_EXISTING),
            0666, nullptr)) {
        throw Error("cannot write {}", file.string());
    }
}

std::vector<fs::path> ListFiles(const fs::path& folder, std::string_view extension) {
    std::vector<fs::path> files;
    if (!fs::is_directory(folder)) return files;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file() && entry.path().extension() == extension) files.push_back(entry.path());
    }
    // Directory iteration has no set order, so sorting keeps runs alike; strverscmp puts `a2`
    // before `a10`.
    std::ranges::sort(files, [](const fs::path& a, const fs::path& b) { return strverscmp(a.c_str(), b.c_str()) < 0; });
    return files;
}

// Gives 32 hex digits. RenderCache::Prune relies on a key having no dot in it, and the ledger of
// Output on its having no space.
std::string Hash(std::string_view bytes) {
    const std::unique_ptr<gchar, decltype(&g_free)> digest(
        g_compute_checksum_for_data(G_CHECKSUM_MD5, reinterpret_cast<const guchar*>(bytes.data()), bytes.size()),
        g_free);
    return digest.get();
}

}  // namespace bake
