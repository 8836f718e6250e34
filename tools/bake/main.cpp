/*
 * Reads the command line, then either draws the requested wardrobe sheets and prints their paths,
 * or bakes the assets and prints how many files were written. An exception from either job is
 * printed to stderr and gives exit code 1.
 */
#include <fmt/core.h>

#include <CLI/CLI.hpp>

#include "bake/bake.h"

int main(int argc, char** argv) try {
    bake::Folders folders{"assets", "build/release"};
    CLI::App app("Bakes Mirabow's assets from their sources.");
    app.add_option("--source", folders.source, "The sources")->check(CLI::ExistingDirectory)->capture_default_str();
    app.add_option("--build", folders.build, "Where assets/ and sheets/ go")->capture_default_str();
    app.add_option("--cache", folders.sharedCache, "Renderings shared between checkouts")
        ->envname("MIRABOW_BAKE_CACHE");
    std::vector<std::string> subjects;
    app.add_option("--show", subjects,
                   "Only draw wardrobe sheets: categories, outfits, kit, all, CODE or CODE+CODE+...");
    CLI11_PARSE(app, argc, argv);

    // The ExistingDirectory check covers a folder passed as an option, not the default, so the
    // folder is tested again here.
    if (!bake::fs::is_directory(folders.source)) throw std::runtime_error("no sources in " + folders.source.string());
    if (!subjects.empty()) {
        for (const auto& page : bake::ShowWardrobe(folders, subjects)) fmt::print("{}\n", page.string());
    } else if (const int written = bake::Bake(folders)) {
        fmt::print("Baked {} files.\n", written);
    }
    return 0;
} catch (const std::exception& error) {
    fmt::print(stderr, "mirabow-bake: {}\n", error.what());
    return 1;
}
