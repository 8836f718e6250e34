/*
 * Gives the fuzz harnesses their surroundings: one temporary folder for the whole run, and app
 * state set up anew by each FreshApp. WriteSeedsIfAsked runs first and ends the process once seeds
 * are written. The stores start empty with every FreshApp, but files in DataFolder outlast it, so
 * a harness must overwrite or remove them itself.
 */
#include "fuzz_support.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "engine/base/log.h"
#include "engine/base/time.h"
#include "engine/platform/application.h"
#include "engine/storage/key_value_store.h"

namespace fuzz {
namespace {

struct Folder {
    Folder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "mirabow-fuzz-XXXXXX").string();
        // mkdtemp writes the chosen name into pattern, so the path is taken from it afterwards.
        path = mkdtemp(pattern.data()) ? pattern : std::string();
    }
    ~Folder() {
        // The overload with an error code keeps a failed removal from throwing out of the
        // destructor.
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }
    std::string path;
};

// The baked assets of a release build, unless MIRABOW_ASSETS names others.
std::string AssetsFolder() {
    if (const char* named = std::getenv("MIRABOW_ASSETS")) return named;
    // For a program at /a/b/c/d this gives /a/release/assets.
    return std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path().parent_path() / "release/assets";
}

}  // namespace

const std::string& DataFolder() {
    static const Folder folder;
    return folder.path;
}

FreshApp::FreshApp() {
    engine::Log::SetFilter(engine::LogType::Exception);
    auto& info = engine::Static<engine::ApplicationState>().info;
    info.assetsPath = AssetsFolder();
    info.dataPath = DataFolder();
    info.cachePath = DataFolder();
    // The clock stands still at 20000 days, so an input meets the same time on each run.
    engine::Static<engine::Clocks>().wallClock = [] { return engine::WallTime(std::chrono::hours(24 * 20000)); };
    engine::Static<engine::Stores>().progress = std::make_unique<engine::KeyValueStore>(":memory:");
    engine::Static<engine::Stores>().preferences = std::make_unique<engine::KeyValueStore>(":memory:");
}

FreshApp::~FreshApp() = default;

void WriteSeedsIfAsked(void (*write)(const std::string& folder)) {
    const char* folder = std::getenv("MIRABOW_FUZZ_SEEDS");
    if (!folder) return;
    std::filesystem::create_directories(folder);
    write(folder);
    std::exit(0);
}

void WriteSeed(const std::string& folder, const std::string& name, std::string_view bytes) {
    std::ofstream(std::filesystem::path(folder) / name, std::ios::binary) << bytes;
}

}  // namespace fuzz
