#pragma once

#include <exception>
#include <string>
#include <string_view>

#include "engine/base/event.h"

namespace engine {

// From the mildest to the gravest.
enum class LogType { Log, Warning, Assert, Error, Exception };

struct LogLine {
    LogType type;
    std::string message;
    std::string stackTrace;  // of errors and exceptions only
};

// Main thread only: other threads log through MainThread::Post.
class Log {
public:
    static void Info(std::string_view message) { Write(LogType::Log, message); }
    static void Warning(std::string_view message) { Write(LogType::Warning, message); }
    static void Error(std::string_view message) { Write(LogType::Error, message); }
    // A warning the first time that `what` goes wrong in this app, and nothing when it goes wrong again.
    static void WarningOnce(std::string_view what, std::string_view message);
    static void Exception(const std::exception& exception);
    static void Write(LogType type, std::string_view message);

    // Lines milder than this are dropped.
    static void SetFilter(LogType mildest);
    static LogType Filter();

    // Raised for every line that passes the filter. A line logged by a listener is raised after the current one.
    static Event<const LogLine&>& Stream();
};

// Logs the exception being handled. Call it only inside a catch block.
void LogCurrentException() noexcept;

// Runs game code on the engine's behalf: an exception that leaves it is logged, and the frame goes on.
template <class Call>
void RunLogged(Call&& call) noexcept {
    try {
        call();
    } catch (...) {
        LogCurrentException();
    }
}

}  // namespace engine
