/*
 * Reads and parses a JSON file, keeping object keys in file order and naming the file in errors.
 */
#pragma once

#include <nlohmann/json.hpp>

#include "bake/base/error.h"
#include "bake/base/files.h"

namespace bake {

using Json = nlohmann::ordered_json;

inline Json ReadJson(const fs::path& file) {
    return Naming(file.string(), [&] { return Json::parse(ReadFile(file)); });
}

}  // namespace bake
