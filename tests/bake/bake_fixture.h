/*
 * Gives a bake test its own source and build folders, so it can write sources, run the bake and
 * read the results back as paths or JSON.
 */
#pragma once

#include <gmock/gmock.h>
#include <unistd.h>

#include <nlohmann/json.hpp>

#include "bake/atlas/picture.h"
#include "bake/bake.h"

namespace bake {

// Bakes sources written by the test in a folder of its own.
class BakeTest : public testing::Test {
protected:
    ~BakeTest() override { fs::remove_all(root); }

    void Source(const std::string& path, std::string_view text) const { WriteFile(folders.source / path, text); }
    fs::path Baked(const std::string& path) const { return folders.build / "assets" / path; }
    nlohmann::json Record(const std::string& path) const {
        return nlohmann::json::parse(ReadFile(Baked(path + ".json")));
    }

    nlohmann::json SpriteOf(const std::string& atlas, const std::string& name) const {
        return Record(atlas + ".atlas").at("sprites").at(name);
    }

    // Success also yields a text, so a test that expects a message fails with a readable mismatch.
    std::string Failure() const {
        try {
            Bake(folders);
        } catch (const std::exception& error) {
            return error.what();
        }
        return "the bake succeeded";
    }

    // The process id keeps test programs that run side by side apart. The folders below are built
    // from this path, so it has to be declared first.
    fs::path root = fs::temp_directory_path() / ("mirabow-bake-test-" + std::to_string(getpid()));
    Folders folders{root / "source", root / "build"};
};

}  // namespace bake
