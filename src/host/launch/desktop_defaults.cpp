/*
 * Works out the options a run starts from, using the environment, the password database, the
 * user-dirs.dirs file and SDL's preferred locales. The home folder is found first, because the
 * fallbacks for data, cache, settings and pictures are all built on it. Whatever cannot be found
 * keeps a fallback: a folder under home, or the language and region that Options starts with.
 */
#include "host/launch/desktop_defaults.h"

#include <SDL.h>
#include <pwd.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iomanip>
#include <memory>
#include <sstream>

namespace host {
namespace {
namespace fs = std::filesystem;

// The XDG rules ignore a path that is not absolute.
fs::path FolderFromVariable(const char* name, const fs::path& fallback) {
    const char* value = std::getenv(name);
    // An empty variable also ends in the fallback, since its first character is the terminating
    // zero.
    return value && *value == '/' ? value : fallback;
}

fs::path HomeFolder() {
    const passwd* user = getpwuid(getuid());
    return FolderFromVariable("HOME", user ? user->pw_dir : "/");
}

fs::path PicturesFolder(const fs::path& home) {
    constexpr std::string_view kKey = "XDG_PICTURES_DIR=", kHome = "$HOME/";
    std::ifstream settings(FolderFromVariable("XDG_CONFIG_HOME", home / ".config") / "user-dirs.dirs");
    for (std::string line; std::getline(settings, line);) {
        if (!line.starts_with(kKey)) continue;
        std::string value;
        // Reads the text between the quotes and undoes backslash escapes, so a folder name with
        // spaces stays whole.
        std::istringstream(line.substr(kKey.size())) >> std::quoted(value);
        if (value.starts_with('/')) return value;
        // With /home/me as home, "$HOME/Photos" becomes /home/me/Photos. A bare "$HOME/" is passed
        // over, so that the whole home folder does not become the gallery.
        if (value.starts_with(kHome) && value != kHome) return home / value.substr(kHome.size());
    }
    return home / "Pictures";
}

void TakeLocale(Options& options) {
    const std::unique_ptr<SDL_Locale, decltype(&SDL_free)> locale(SDL_GetPreferredLocales(), SDL_free);
    // "C" and "POSIX" name no language.
    if (!locale || !locale->language || !std::islower(static_cast<unsigned char>(*locale->language))) return;
    options.language = locale->language;
    // "pt" with "BR" gives the language "pt_BR" and the region "BR". Without a country the region
    // keeps its default.
    if (!locale->country) return;
    options.region = locale->country;
    options.language += "_" + options.region;
}

}  // namespace

Options DesktopDefaults() {
    const fs::path home = HomeFolder();
    Options options;
    options.data = FolderFromVariable("XDG_DATA_HOME", home / ".local/share") / "mirabow";
    options.cache = FolderFromVariable("XDG_CACHE_HOME", home / ".cache") / "mirabow";
    options.pictures = PicturesFolder(home);
    TakeLocale(options);
    return options;
}

}  // namespace host
