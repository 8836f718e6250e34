#pragma once

#include <string_view>

namespace engine {

class CrashReporter {
public:
    virtual ~CrashReporter() = default;
    // Keeps the text for the next crash report. It never writes to the engine's log, so a log listener may call it.
    virtual void Log(std::string_view text) = 0;
};

}  // namespace engine
