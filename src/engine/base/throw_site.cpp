#include "engine/base/throw_site.h"

#include <array>
#include <boost/stacktrace.hpp>

namespace {
thread_local std::array<void*, 24> lastThrow;
}

// The linker sends the program's throws through here (--wrap=__cxa_throw), which fixes both names.
// NOLINTBEGIN(bugprone-reserved-identifier)
extern "C" {
[[noreturn]] void __real___cxa_throw(void* exception, void* type, void (*destroy)(void*));

[[noreturn]] void __wrap___cxa_throw(void* exception, void* type, void (*destroy)(void*)) {
    lastThrow.fill(nullptr);
    boost::stacktrace::safe_dump_to(1, lastThrow.data(), sizeof lastThrow);
    __real___cxa_throw(exception, type, destroy);
}
}
// NOLINTEND(bugprone-reserved-identifier)

namespace engine {

std::string LastThrowSite() {
    // What the standard library throws from its own code does not pass the wrapper: the catch site must do.
    const auto trace = lastThrow[0] ? boost::stacktrace::stacktrace::from_dump(lastThrow.data(), sizeof lastThrow)
                                    : boost::stacktrace::stacktrace(1, lastThrow.size());
    lastThrow[0] = nullptr;
    return to_string(trace);
}

}  // namespace engine
