#pragma once

#include <algorithm>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "engine/base/files.h"

// The files of a kind of input kept beside this folder's tests in cases/KIND, by name, with their bytes. Most were
// found by the fuzzing harnesses of tools/fuzz; any of their outputs can be added.
inline std::vector<std::pair<std::string, std::string>> Cases(const std::string& kind) {
    std::vector<std::pair<std::string, std::string>> cases;
    std::error_code ignored;
    for (const auto& entry : std::filesystem::directory_iterator(std::string(MIRABOW_CASES) + "/" + kind, ignored))
        cases.emplace_back(entry.path().filename(), engine::files::Read(entry.path()).value_or(""));
    std::ranges::sort(cases);
    return cases;
}
