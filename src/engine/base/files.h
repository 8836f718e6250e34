#pragma once

#include <optional>
#include <string>
#include <string_view>

// Whole files by path. Nothing here throws.
namespace engine::files {

bool Exists(const std::string& path);
std::optional<std::string> Read(const std::string& path);

// Replaces the file in one step, making its folder if need be: after a failure or a crash it is whole, old or new.
[[nodiscard]] bool Write(const std::string& path, std::string_view bytes);

bool Remove(const std::string& path);

// Renames a damaged file to PATH.damaged, or PATH.damaged-N if that is taken, so that nothing overwrites it.
bool SetAside(const std::string& path);

}  // namespace engine::files
