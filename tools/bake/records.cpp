#include "bake/records.h"

#include <nlohmann/json.hpp>

#include "bake/base/error.h"

namespace bake {

void BakeRecords(const fs::path& folder, Output& output) {
    for (const fs::path& file : ListFiles(folder, ".json")) {
        const std::string text = ReadFile(file);
        Naming(file.string(), [&] { return nlohmann::json::parse(text); });
        output.Put(file.lexically_relative(folder), text);
    }
}

}  // namespace bake
