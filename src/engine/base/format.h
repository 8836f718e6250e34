#pragma once

#include <fmt/core.h>

#include <string>
#include <utility>

namespace engine {

// Format("{} of {}", 1, 2). The pattern is checked when compiled, and no culture is applied.
template <class... Args>
std::string Format(fmt::format_string<Args...> pattern, Args&&... args) {
    return fmt::format(pattern, std::forward<Args>(args)...);
}

}  // namespace engine
