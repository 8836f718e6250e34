/*
 * Keeps a folder of generated files in step with a ledger of `key path` lines. The constructor
 * loads the last ledger into `earlier`, Put claims paths in `current` and remakes what is out of
 * date, and Finish deletes leftovers and rewrites the ledger. Finish takes no lock, so it must
 * come after the last Put has returned.
 */
#include "bake/base/output.h"

#include <fstream>

#include "bake/base/error.h"

namespace bake {

Output::Output(fs::path folder, fs::path ledger) : folder(std::move(folder)), ledger(std::move(ledger)) {
    fs::create_directories(this->folder);
    fs::create_directories(this->ledger.parent_path());
    std::ifstream lines(this->ledger);
    // The key ends at the first space and the rest of the line is the path. Later lines win, which
    // lets Put simply append a newer key.
    for (std::string key, path; lines >> key >> std::ws && std::getline(lines, path);) earlier[path] = key;
}

void Output::Put(const std::string& path, const std::string& key, const std::function<std::string()>& make) {
    {
        const std::lock_guard lock(mutex);
        // Claiming the path before making the file keeps two threads from writing the same one.
        if (!current.emplace(path, key).second) throw Error("two sources make {}", path);
    }
    const auto known = earlier.find(path);
    if (known != earlier.end() && known->second == key && fs::exists(folder / path)) return;
    const std::string bytes = make();
    fs::remove(folder / path);
    WriteFile(folder / path, bytes);

    // Noted at once, so that the ledger stays true when a later step fails.
    const std::lock_guard lock(mutex);
    std::ofstream(ledger, std::ios::app) << key << ' ' << path << '\n';
    ++written;
}

void Output::Put(const std::string& path, const std::string& bytes) {
    Put(path, Hash(bytes), [&] { return bytes; });
}

void Output::Finish() {
    for (const auto& [path, key] : earlier) {
        if (!current.contains(path)) fs::remove(folder / path);
    }
    std::ofstream lines(ledger);
    for (const auto& [path, key] : current) lines << key << ' ' << path << '\n';
}

}  // namespace bake
