/*
 * Passes JSON files through byte for byte, parsing each one first only to reject malformed ones.
 */
#include "bake/records.h"

#include "bake/base/json.h"

namespace bake {

void BakeRecords(const fs::path& folder, Output& output) {
    for (const fs::path& file : ListFiles(folder, ".json")) {
        ReadJson(file);
        output.Put(file.lexically_relative(folder), ReadFile(file));
    }
}

}  // namespace bake
