#pragma once

#include <fmt/core.h>

#include <stdexcept>
#include <string_view>

namespace bake {

// A fault in the sources, worded for whoever has to mend them.
class Error : public std::runtime_error {
public:
    template <typename... Args>
    explicit Error(fmt::format_string<Args...> format, Args&&... args)
        : std::runtime_error(fmt::format(format, std::forward<Args>(args)...)) {}
};

// Runs `work`; whatever it throws comes out as an Error that begins with `subject`.
template <typename Work>
auto Naming(std::string_view subject, Work&& work) {
    try {
        return work();
    } catch (const std::exception& error) {
        throw Error("{}: {}", subject, error.what());
    }
}

}  // namespace bake
