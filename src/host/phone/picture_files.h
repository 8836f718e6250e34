#pragma once

#include <filesystem>
#include <optional>
#include <string_view>
#include <vector>

namespace host {

// What a folder offers the player, without hidden entries. A folder that cannot be read is empty.
struct FolderListing {
    std::vector<std::filesystem::path> folders;   // by name
    std::vector<std::filesystem::path> pictures;  // the newest first
};
FolderListing ListPictures(const std::filesystem::path& folder);

// Whether a text names one entry of a folder, and so cannot lead out of it.
bool IsPlainName(std::string_view name);

// Writes a file that did not exist, numbering its name until it is free. Nothing is left behind after a failure.
std::optional<std::filesystem::path> WriteNewFile(const std::filesystem::path& wanted, std::string_view bytes);

}  // namespace host
