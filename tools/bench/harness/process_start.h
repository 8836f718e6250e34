#pragma once

#include <benchmark/benchmark.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace bench {

struct StartCost {
    double milliseconds;
    double megabytes;  // the most that was resident until then
};

// The most that the process has had resident so far.
double PeakMegabytes(int processId);

// Runs `studio-tour MODE` until it says `said`, and returns its peak then; nothing, with the benchmark skipped, if it
// failed.
std::optional<double> TourPeakMegabytes(benchmark::State& state, const char* mode, const char* said);

// Runs a program that lies beside this one until it writes `readyText`, then ends it.
StartCost MeasureStart(std::vector<std::string> command, std::string_view readyText);

}  // namespace bench
