/*
 * Turns the distance between two tick stamps into a log line. Record and CheckStamp read the clock
 * themselves and pass the difference to LogElapsed; the caller holds the earlier stamp, since
 * nothing is kept here.
 */
#include "core/diagnostics/benchmark_util.h"

#include "engine/base/format.h"
#include "engine/base/log.h"
#include "engine/base/time.h"

namespace Varnolt::Util::BenchmarkUtil {
namespace {

using engine::Format;

void LogElapsed(std::string_view tag, std::int64_t ticks, std::string_view times) {
    // The bare count gets its unit back from the type of Ticks(), so the division gives
    // milliseconds whatever a tick lasts.
    const auto milliseconds = decltype(engine::Time::Ticks())(ticks) / std::chrono::milliseconds(1);
    Log(Format("[{}] {} : {} ms, {} ticks, {}isHighResolution True", TAG, tag, milliseconds, ticks, times));
}

}  // namespace

std::int64_t GetStamp() {
    return engine::Time::Ticks().count();
}

void Record(std::string_view tag, std::uint32_t count, std::int64_t stamp) {
    const std::int64_t now = GetStamp();
    LogElapsed(tag, now - stamp, Format("{} times, ", count));
}

std::int64_t CheckStamp(std::string_view tag, std::int64_t stamp) {
    // Read once and before logging, so the cost of the log line falls into the next lap.
    const std::int64_t now = GetStamp();
    LogElapsed(tag, now - stamp, "");
    return now;
}

void Log(std::string_view text) {
    engine::Log::Info(text);
}

void LogAssert(std::string_view text) {
    engine::Log::Write(engine::LogType::Assert, text);
}

void detail::ReportMissingJob(std::string_view tag) {
    LogAssert(Format("[{}] {} : job is null", TAG, tag));
}

}  // namespace Varnolt::Util::BenchmarkUtil
