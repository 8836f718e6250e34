#pragma once

#include <cstdint>
#include <functional>
#include <string_view>
#include <type_traits>

// Times code and writes the result to the log.
namespace Varnolt::Util::BenchmarkUtil {

inline constexpr std::string_view TAG = "BenchmarkUtil";

// In ticks of the high-resolution counter.
std::int64_t GetStamp();
void Record(std::string_view tag, std::uint32_t count, std::int64_t stamp);
// Returns the stamp of now, so that calls can be chained.
std::int64_t CheckStamp(std::string_view tag, std::int64_t stamp);

void Log(std::string_view text);
void LogAssert(std::string_view text);

namespace detail {

void ReportMissingJob(std::string_view tag);

template <class Job, class Run>
void Measure(std::string_view tag, std::uint32_t count, const Job& job, Run run) {
    if (!job) return ReportMissingJob(tag);
    const std::int64_t stamp = GetStamp();
    for (std::uint32_t index = 0; index < count; ++index) run(index);
    Record(tag, count, stamp);
}

}  // namespace detail

// Runs the job `count` times. It may take the index of the run, `arg`, or both.
inline void Check(std::string_view tag, std::uint32_t count, const std::function<void()>& job) {
    detail::Measure(tag, count, job, [&](std::uint32_t) { job(); });
}

inline void Check(std::string_view tag, std::uint32_t count, const std::function<void(std::uint32_t)>& job) {
    detail::Measure(tag, count, job, std::cref(job));
}

template <class T>
void Check(std::string_view tag, std::uint32_t count, const T& arg,
           const std::type_identity_t<std::function<void(const T&)>>& job) {
    detail::Measure(tag, count, job, [&](std::uint32_t) { job(arg); });
}

template <class T>
void Check(std::string_view tag, std::uint32_t count, const T& arg,
           const std::type_identity_t<std::function<void(std::uint32_t, const T&)>>& job) {
    detail::Measure(tag, count, job, [&](std::uint32_t index) { job(index, arg); });
}

}  // namespace Varnolt::Util::BenchmarkUtil
