#pragma once

#include "bake/base/files.h"

namespace bake {

struct Folders {
    fs::path source;
    fs::path build;        // receives assets/, sheets/ and the baker's own bake/
    fs::path sharedCache;  // if empty, renderings are kept under `build`
};

// Brings the baked assets up to date and returns how many files that took. Throws on a fault in the sources.
int Bake(const Folders& folders);

// Draws contact sheets of the wardrobe (see FittingRoom for the subjects) and returns their files.
std::vector<fs::path> ShowWardrobe(const Folders& folders, const std::vector<std::string>& subjects);

}  // namespace bake
