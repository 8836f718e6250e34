/*
 * Passes log lines to the listeners of one stream, keeping filter, queue and known warnings in
 * shared static state. Write applies the filter; Exception skips it, which changes nothing, as no
 * filter is graver. Both end in Publish, where the outermost call raises the queued lines in turn.
 */
#include "engine/base/log.h"

#include <boost/stacktrace.hpp>
#include <deque>
#include <set>

#include "engine/base/statics.h"
#include "engine/base/throw_site.h"
#include "engine/base/type_name.h"

namespace engine {
namespace {

struct LogState {
    LogType filter = LogType::Log;
    Event<const LogLine&> stream;
    // The line being raised stays in here until the queue is done, which tells a nested Publish to
    // leave its line to the outer one. A deque grows without moving the line that a listener is
    // reading.
    std::deque<LogLine> pending;
    std::set<std::string, std::less<>> warned;
};

constexpr std::size_t kMostFrames = 24;
// A listener that answers every line with a line of its own must not hang the app.
constexpr std::size_t kMostEchoes = 16;

void Publish(LogLine line) {
    auto& state = Static<LogState>();
    // The first line counts too, so at most 15 echoes get through.
    if (state.pending.size() >= kMostEchoes) return;
    state.pending.push_back(std::move(line));
    if (state.pending.size() > 1) return;
    for (std::size_t i = 0; i < state.pending.size(); ++i) RunLogged([&] { state.stream.Raise(state.pending[i]); });
    state.pending.clear();
}

}  // namespace

void Log::Write(LogType type, std::string_view message) {
    if (type < Filter()) return;
    std::string trace = type >= LogType::Error ? to_string(boost::stacktrace::stacktrace(1, kMostFrames)) : "";
    Publish({type, std::string(message), std::move(trace)});
}

void Log::WarningOnce(std::string_view what, std::string_view message) {
    auto& warned = Static<LogState>().warned;
    if (warned.contains(what)) return;
    // Noted even when the filter then drops the warning.
    warned.emplace(what);
    Warning(message);
}

void Log::Exception(const std::exception& exception) {
    Publish({LogType::Exception, FullTypeName(typeid(exception)) + ": " + exception.what(), LastThrowSite()});
}

void Log::SetFilter(LogType mildest) {
    Static<LogState>().filter = mildest;
}

LogType Log::Filter() {
    return Static<LogState>().filter;
}

Event<const LogLine&>& Log::Stream() {
    return Static<LogState>().stream;
}

void LogCurrentException() noexcept {
    try {
        throw;
    } catch (const std::exception& exception) {
        Log::Exception(exception);
    } catch (...) {
        Log::Write(LogType::Exception, "An exception of an unknown type");
    }
}

}  // namespace engine
