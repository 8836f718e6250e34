#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace bake {

namespace fs = std::filesystem;

std::string ReadFile(const fs::path& file);

// Makes the folders, and replaces the file in one step so that no other process reads half of it.
void WriteFile(const fs::path& file, std::string_view bytes);

// The files with that extension anywhere under the folder, numbers in natural order. A missing folder has none.
std::vector<fs::path> ListFiles(const fs::path& folder, std::string_view extension);

std::string Hash(std::string_view bytes);

}  // namespace bake
